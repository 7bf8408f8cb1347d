#pragma once
// The mark a component's author puts on a field the developer panel may change live, with the
// steps of its plus and minus buttons:
//   fields.Add("speed", &Ai::speed, Core::Tweakable());      // float steps 0.1, int steps 1
//   fields.Add("speed", &Ai::speed, Core::Tweakable(2.5f));  // float steps 2.5, int steps 2
//   fields.Add("count", &Ai::count, Core::Tweakable(5));     // both step 5
#include <cmath>

namespace Core {

struct Tweakable {
    float floatDelta = 0.1f;
    int intDelta = 1;

    Tweakable() = default;
    explicit Tweakable(float floatDelta_) : floatDelta(floatDelta_), intDelta(static_cast<int>(std::floor(floatDelta_))) {}
    explicit Tweakable(double floatDelta_) : Tweakable(static_cast<float>(floatDelta_)) {}
    explicit Tweakable(int intDelta_) : floatDelta(static_cast<float>(intDelta_)), intDelta(intDelta_) {}
};

enum class EnumTweakableInputType { inputField = 0, toggleButton = 1, dropDown = 2 };

}  // namespace Core
