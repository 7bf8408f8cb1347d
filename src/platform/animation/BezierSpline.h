#pragma once
// A path of cubic Bezier pieces on a scene object, for things that travel along a drawn curve.
// Points are in the object's local space; positions and lengths are answered in world space.
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Platform {

class BezierSpline : public Component {
public:
    // Samples per piece for lengths and distances: finer than any authored curve needs.
    static constexpr int kSamplesPerPiece = 64;

    // A start point, then two handles and an end point per piece: 3 n + 1 points, n at least 1.
    // Anything else is refused and nothing changes.
    bool SetPoints(std::vector<Vec3> points);
    const std::vector<Vec3>& Points() const { return _points; }
    int PieceCount() const { return _points.size() < 4 ? 0 : static_cast<int>((_points.size() - 1) / 3); }

    // World position at t in 0..1 over the whole path, each piece taking an equal share of t.
    Vec3 GetPoint(float t) const;
    // Length along the path, in world units.
    float Length() const;
    // World position `distance` along the path from its start, clamped to its ends.
    Vec3 GetPointAtDistance(float distance) const;

private:
    Vec3 LocalPoint(float t) const;
    // Rebuilds the sampled path when the points or the object's pose changed since the last use.
    void Sample() const;

    std::vector<Vec3> _points;
    mutable std::vector<Vec3> _samples;   // world positions
    mutable std::vector<float> _lengths;  // distance from the start at each sample
    mutable bool _dirty = true;
    mutable Vec3 _sampledPosition{}, _sampledScale{};
    mutable Quat _sampledRotation{};
};

}  // namespace Platform
