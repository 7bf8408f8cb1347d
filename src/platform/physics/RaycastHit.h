#pragma once
// Where a ray met a collider.
#include "platform/math/Vec.h"

namespace Platform {

class Collider;

struct RaycastHit {
    Vec3 point;
    Vec3 normal;  // surface normal, facing the ray
    float distance = 0;
    Collider* collider = nullptr;  // valid for the frame in which the query ran
};

}  // namespace Platform
