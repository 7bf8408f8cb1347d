#pragma once
// Colour and alpha keys blended linearly; outside the keys the end values hold.
#include <vector>

#include "platform/math/Vec.h"

namespace Platform {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    static Gradient TwoColors(Color from, Color to);
    Color Evaluate(float time) const;
    const std::vector<GradientColorKey>& ColorKeys() const { return _colors; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphas; }

private:
    std::vector<GradientColorKey> _colors;
    std::vector<GradientAlphaKey> _alphas;
};

}  // namespace Platform
