#pragma once
// A half-line: camera rays, physics queries.
#include "platform/math/Vec.h"

namespace Platform {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length when built by the camera or normalized by the caller

    constexpr Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Platform
