#pragma once
// How the physics server is set up when installed.
#include "platform/math/Vec.h"

namespace Platform {

struct PhysicsSettings {
    Vec3 gravity{0, -9.81f, 0};
    // Edge of the static-trigger grid's cells: about four grass blades across fits the game.
    float staticTriggerCellSize = 1.0f;
};

// Whether a query reports trigger colliders.
enum class QueryTriggers : uint8_t { Collide, Ignore };

}  // namespace Platform
