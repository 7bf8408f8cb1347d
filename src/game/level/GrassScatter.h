#pragma once
// Where grass may grow: each candidate point is dropped straight down onto the level's "Ground"
// and "Mask" colliders, and kept only on unmasked ground that is flat and high enough.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Vec.h"

namespace CustomGame {

enum class GrassSpotResult : uint8_t {
    Grass,     // a blade goes here
    NoGround,  // the ray found nothing
    Masked,    // the first thing below is tagged "Mask"
    TooSteep,  // the surface leans more than the allowed angle
    TooLow,    // the surface lies below the lowest grass height
};

struct GrassSpot {
    GrassSpotResult result = GrassSpotResult::NoGround;
    Platform::Vec3 point;   // where the ray met the surface (when it did)
    Platform::Vec3 normal;  // the surface's normal there

    bool accepted() const { return result == GrassSpotResult::Grass; }
    bool operator==(const GrassSpot&) const = default;
};

// The rules applied to a hit, in order: masked, too steep, too low; the slope limit is turned into
// a cosine once.
class GrassRules {
public:
    explicit GrassRules(float angleMax);
    GrassSpotResult Judge(bool masked, Platform::Vec3 point, Platform::Vec3 normal) const;

private:
    double _minCosine;
};

class GrassScatter {
public:
    static constexpr float kRayLength = 1000;
    static constexpr float kMinHeight = 0.8f;
    static constexpr float kDefaultAngleMax = 15;
    // A float normal is exact to about 1e-5°, so the slope limit is met with this much slack.
    static constexpr float kAngleTolerance = 1e-3f;
    // A hit point carries the rounding of a ray some 20 units long.
    static constexpr float kHeightTolerance = 1e-4f;

    // Layers the rays look at: "Ground" and "Mask".
    static uint32_t LayerMask();
    static GrassSpotResult Judge(bool masked, Platform::Vec3 point, Platform::Vec3 normal, float angleMax) {
        return GrassRules(angleMax).Judge(masked, point, normal);
    }
    // Degrees between the world up axis and `normal`.
    static float SlopeAngle(Platform::Vec3 normal);

    // One answer per point, in order, against the current physics server; all rays are cast in
    // one batch, with the same answers as one ray per point.
    static std::vector<GrassSpot> Evaluate(std::span<const Platform::Vec3> points, float angleMax = kDefaultAngleMax);
    // The same, one ray at a time: the reference the batch is measured against.
    static std::vector<GrassSpot> EvaluateByRay(std::span<const Platform::Vec3> points, float angleMax = kDefaultAngleMax);
    static int CountAccepted(const std::vector<GrassSpot>& spots);
};

}  // namespace CustomGame
