#pragma once
// A curve of keys with tangents, evaluated with cubic Hermite segments and clamped at both ends.
#include <initializer_list>
#include <vector>

namespace Platform {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class FloatCurve {
public:
    FloatCurve() = default;
    FloatCurve(std::initializer_list<Keyframe> keys);
    explicit FloatCurve(std::vector<Keyframe> keys);

    static FloatCurve Constant(float t0, float t1, float value);
    static FloatCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: a smooth start and stop.
    static FloatCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    void AddKey(Keyframe key);  // kept sorted by time
    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }
    float FirstKeyTime() const { return _keys.empty() ? 0.0f : _keys.front().time; }
    float LastKeyTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    void Sort();
    std::vector<Keyframe> _keys;
};

}  // namespace Platform
