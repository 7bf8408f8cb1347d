#pragma once
// What a collider looks like in its object's local space. The physics server turns it into a
// world shape using the object's transform.
#include <cstdint>
#include <memory>

#include "platform/math/Vec.h"
#include "platform/physics/CollisionMesh.h"

namespace Platform {

enum class ShapeKind : uint8_t { Box, Sphere, Capsule, Mesh };

struct ColliderShape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center;          // offset from the object's origin, local units
    Vec3 size{1, 1, 1};   // box
    float radius = 0.5f;  // sphere, capsule
    float height = 2.0f;  // capsule, end to end
    int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const CollisionMesh> mesh;
};

}  // namespace Platform
