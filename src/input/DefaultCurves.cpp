#include "input/DefaultCurves.h"

#include <cmath>
#include <vector>

namespace Core::DefaultCurves {

using Platform::FloatCurve;
using Platform::Keyframe;

FloatCurve EaseInBasic() { return FloatCurve::EaseInOut(0, 0, 1, 1); }
FloatCurve EaseOutBasic() { return FloatCurve::EaseInOut(0, 1, 1, 0); }
FloatCurve EaseInQuad() { return FloatCurve{{0, 0, 0, 0}, {1, 1, 2, 2}}; }
FloatCurve EaseInLinear() { return FloatCurve::Linear(0, 0, 1, 1); }
FloatCurve EaseOutLinear() { return FloatCurve::Linear(0, 1, 1, 0); }
FloatCurve GaussLoop() {
    return FloatCurve{{0, 0, 0, 0}, {0.25f, 0.5f, 3, 3}, {0.5f, 1, 0, 0}, {0.75f, 0.5f, -3, -3}, {1, 0, 0, 0}};
}

FloatCurve ShakeCam() {
    // Peaks every eighth of the shake, alternating in sign, each smaller than the one before.
    std::vector<Keyframe> keys{{0, 0, 0, 0}};
    const float peaks[] = {1, -0.8f, 0.6f, -0.45f, 0.3f, -0.2f, 0.1f};
    for (int i = 0; i < 7; ++i) keys.push_back({0.0625f + 0.125f * static_cast<float>(i), peaks[i], 0, 0});
    keys.push_back({1, 0, 0, 0});
    return FloatCurve(std::move(keys));
}

FloatCurve ProgressiveShakeCam() { return FloatCurve{{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 1, 0, 0}}; }
FloatCurve SizeModifiableValue() { return FloatCurve{{0, 1, 0, 0}, {0.3f, 1.3f, 0, 0}, {1, 1, 0, 0}}; }
FloatCurve ModifiableValueCatchUp() { return FloatCurve{{0, 0, 3, 3}, {1, 1, 0, 0}}; }

FloatCurve VolumeSliderToDB() {
    // 20·log10(v) floored at −80 dB, followed straight between keys dense enough for the ear:
    // straight segments keep the curve rising everywhere, which cubic segments on a log do not.
    const float sliders[] = {0.0001f, 0.001f, 0.005f, 0.01f, 0.02f, 0.05f, 0.1f, 0.15f, 0.2f,
                             0.3f,    0.4f,   0.5f,   0.6f,  0.7f,  0.8f,  0.9f, 1.0f};
    std::vector<Keyframe> keys{{0, -80, 0, 0}};
    for (float v : sliders) keys.push_back({v, 20 * std::log10(v), 0, 0});
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const float slope = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return FloatCurve(std::move(keys));
}

FloatCurve NotificationY() { return FloatCurve{{0, 0, 0, 0}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}}; }

}  // namespace Core::DefaultCurves
