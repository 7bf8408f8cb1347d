#pragma once
// Triangles for a static mesh collider, in the collider's local space.
#include <vector>

#include "platform/math/Vec.h"

namespace Platform {

struct CollisionMesh {
    std::vector<Vec3> vertices;
    std::vector<int> indices;  // three per triangle

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace Platform
