/*
 * Drops candidate points straight down and judges whatever the rays meet. Both evaluators build
 * one GrassRules per call and pass their hits through SpotOf, so they differ only in how the rays
 * are cast. A miss still yields an entry, which keeps spots and points matched by index.
 */
#include "game/level/GrassScatter.h"

#include <algorithm>
#include <cmath>

#include "game/level/LevelNames.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Layers.h"

namespace CustomGame {

using Platform::Vec3;

namespace {

constexpr Vec3 kDown{0, -1, 0};

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// The cosine of the angle between the world up axis and `normal`; -1 for a zero normal.
double UpCosine(Vec3 normal) {
    const double x = normal.x, y = normal.y, z = normal.z;
    const double length = std::sqrt(x * x + y * y + z * z);
    // Rounding can push the quotient just past 1, where acos in SlopeAngle would give NaN, hence
    // the clamp.
    return length > 0 ? std::clamp(y / length, -1.0, 1.0) : -1.0;
}

GrassSpot SpotOf(const Platform::RaycastHit& hit, const GrassRules& rules) {
    GrassSpot spot;
    // A miss leaves here as NoGround, before its meaningless normal could be judged too steep.
    if (!hit.collider) return spot;
    spot.point = hit.point;
    spot.normal = hit.normal;
    spot.result = rules.Judge(hit.collider->CompareTag(LevelNames::kTagMask), hit.point, hit.normal);
    return spot;
}

}  // namespace

uint32_t GrassScatter::LayerMask() { return Platform::Layers::Mask({LevelNames::kLayerGround, LevelNames::kLayerMask}); }

float GrassScatter::SlopeAngle(Vec3 normal) { return static_cast<float>(std::acos(UpCosine(normal)) / kDegToRad); }

// The angle grows as the cosine falls, so "steeper than the limit" is "cosine below the limit's".
GrassRules::GrassRules(float angleMax) {
    // The default 15 becomes 15.001 degrees, a cosine of about 0.9659. Cosine falls only between 0
    // and 180, so without the clamp 190 would act like 170.
    const double limit = std::clamp(static_cast<double>(angleMax) + GrassScatter::kAngleTolerance, 0.0, 180.0);
    _minCosine = std::cos(limit * kDegToRad);
}

GrassSpotResult GrassRules::Judge(bool masked, Vec3 point, Vec3 normal) const {
    if (masked) return GrassSpotResult::Masked;
    // A lean of 20 degrees has a cosine of about 0.940, below 0.9659, and is refused under the
    // default limit.
    if (UpCosine(normal) < _minCosine) return GrassSpotResult::TooSteep;
    if (point.y < GrassScatter::kMinHeight - GrassScatter::kHeightTolerance) return GrassSpotResult::TooLow;
    return GrassSpotResult::Grass;
}

std::vector<GrassSpot> GrassScatter::Evaluate(std::span<const Vec3> points, float angleMax) {
    const auto hits = Platform::Physics::RayCastParallel(points, kDown, kRayLength, LayerMask());
    std::vector<GrassSpot> spots;
    spots.reserve(hits.size());
    const GrassRules rules(angleMax);
    for (const Platform::RaycastHit& hit : hits) spots.push_back(SpotOf(hit, rules));
    return spots;
}

std::vector<GrassSpot> GrassScatter::EvaluateByRay(std::span<const Vec3> points, float angleMax) {
    const uint32_t mask = LayerMask();
    const GrassRules rules(angleMax);
    std::vector<GrassSpot> spots;
    spots.reserve(points.size());
    for (Vec3 p : points) {
        Platform::RaycastHit hit;
        // Clears the hit after a miss, so SpotOf sees no collider whatever the cast left behind.
        if (!Platform::Physics::RayCast(p, kDown, kRayLength, mask, hit)) hit = {};
        spots.push_back(SpotOf(hit, rules));
    }
    return spots;
}

int GrassScatter::CountAccepted(const std::vector<GrassSpot>& spots) {
    return static_cast<int>(std::count_if(spots.begin(), spots.end(), [](const GrassSpot& s) { return s.accepted(); }));
}

}  // namespace CustomGame
