#pragma once
// A collision as one of the two objects sees it.
#include "platform/math/Vec.h"

namespace Platform {

class Collider;

struct Collision {
    Collider* collider = nullptr;  // the other collider
    Vec3 point;                    // a contact point, world space
    Vec3 normal;                   // from the other collider towards this one
    Vec3 relativeVelocity;         // this body's velocity minus the other's
};

}  // namespace Platform
