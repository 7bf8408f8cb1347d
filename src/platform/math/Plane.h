#pragma once
// A plane as normal·p + distance = 0; the normal points to the positive side.
#include <cmath>

#include "platform/math/Ray.h"

namespace Platform {

struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    Plane(Vec3 normal_, float distance_) : normal(normal_), distance(distance_) {}
    Plane(Vec3 normal_, Vec3 point) : normal(normal_.Normalized()), distance(-Vec3::Dot(normal, point)) {}

    float GetDistanceToPoint(Vec3 p) const { return Vec3::Dot(normal, p) + distance; }
    bool GetSide(Vec3 p) const { return GetDistanceToPoint(p) > 0; }

    // True when the ray meets the plane ahead of its origin. `enter` is the ray distance of the
    // meeting point: negative when the plane lies behind, 0 when the ray runs parallel.
    bool Raycast(const Ray& ray, float& enter) const {
        float denom = Vec3::Dot(ray.direction, normal);
        float num = -Vec3::Dot(ray.origin, normal) - distance;
        if (std::fabs(denom) < 1e-7f) {
            enter = 0;
            return false;
        }
        enter = num / denom;
        return enter > 0;
    }
};

}  // namespace Platform
