/*
 * Keeps keys sorted by time and blends each neighbouring pair with a cubic Hermite segment. The
 * constructors sort and AddKey inserts in place, because Evaluate finds its segment by binary
 * search and relies on that order.
 */
#include "platform/animation/FloatCurve.h"

#include <algorithm>
#include <cmath>

namespace Platform {

FloatCurve::FloatCurve(std::initializer_list<Keyframe> keys) : _keys(keys) { Sort(); }
FloatCurve::FloatCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { Sort(); }

void FloatCurve::Sort() {
    // The stable sort keeps keys of equal time in the order given, which decides the two sides of
    // a jump.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

FloatCurve FloatCurve::Constant(float t0, float t1, float value) { return {{t0, value, 0, 0}, {t1, value, 0, 0}}; }

FloatCurve FloatCurve::Linear(float t0, float v0, float t1, float v1) {
    // Both tangents equal the chord's slope, which makes the cubic a straight line. Equal times
    // get slope 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return {{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

FloatCurve FloatCurve::EaseInOut(float t0, float v0, float t1, float v1) { return {{t0, v0, 0, 0}, {t1, v1, 0, 0}}; }

void FloatCurve::AddKey(Keyframe key) {
    // A key whose time is already present goes after the existing ones, matching the stable sort.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    _keys.insert(at, key);
}

float FloatCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The clamps above guarantee a key on either side, so hi is neither the first key nor the end.
    auto hi = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *hi;
    const Keyframe& a = *(hi - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // A non-finite tangent means a step: hold the left value.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the segment. EaseInOut(0, 0, 1,
    // 10) at 0.25 has flat tangents and h01 = 0.15625, giving 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Platform
