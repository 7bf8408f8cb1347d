/*
 * Evaluates colour and alpha from two separate key lists, each with its own times. The constructor
 * sorts both, which Bracket depends on when it scans for the pair around a time.
 */
#include "platform/animation/Gradient.h"

#include <algorithm>

namespace Platform {
namespace {

// Finds the keys around `t` and the blend factor between them.
template <class Key>
void Bracket(const std::vector<Key>& keys, float t, const Key*& a, const Key*& b, float& f) {
    // The list must not be empty; Evaluate checks that before calling. Starting with both pointers
    // on the first key and f at 0 makes the clamped cases return a single key's value.
    a = b = &keys.front();
    f = 0;
    if (t <= keys.front().time) return;
    if (t >= keys.back().time) {
        a = b = &keys.back();
        return;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            a = &keys[i - 1];
            b = &keys[i];
            float span = b->time - a->time;
            // For keys at 0.2 and 0.6, t = 0.3 gives f = 0.25.
            f = span > 0 ? (t - a->time) / span : 1.0f;
            return;
        }
    }
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
    : _colors(std::move(colors)), _alphas(std::move(alphas)) {
    std::stable_sort(_colors.begin(), _colors.end(), [](auto& x, auto& y) { return x.time < y.time; });
    std::stable_sort(_alphas.begin(), _alphas.end(), [](auto& x, auto& y) { return x.time < y.time; });
}

// The colours' own alpha has to be passed as alpha keys, since Evaluate ignores the alpha of
// colour keys. Alphas 0.2 and 1 give 0.6 halfway.
Gradient Gradient::TwoColors(Color from, Color to) { return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}}); }

Color Gradient::Evaluate(float time) const {
    Color out = Color::White();
    if (!_colors.empty()) {
        const GradientColorKey *a, *b;
        float f;
        Bracket(_colors, time, a, b, f);
        out = Color::Lerp(a->color, b->color, f);
    }
    // Drops whatever alpha the colour blend produced: only alpha keys make a gradient transparent,
    // and without them it is opaque. Without colour keys the result stays white.
    out.a = 1;
    if (!_alphas.empty()) {
        const GradientAlphaKey *a, *b;
        float f;
        Bracket(_alphas, time, a, b, f);
        out.a = a->alpha + (b->alpha - a->alpha) * f;
    }
    return out;
}

}  // namespace Platform
