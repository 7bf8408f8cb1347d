#pragma once
// A collider's shape in world space, and the exact tests between primitive shapes that the
// trigger contacts and queries use. Meshes are tested by the Bullet driver instead.
#include "platform/math/Bounds.h"
#include "platform/math/Quat.h"
#include "platform/physics/ColliderShape.h"

namespace Platform {

class Transform;

namespace PhysicsDetail {

struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center;                                       // box/sphere/capsule centre; a mesh's object origin
    Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box and mesh orientation; a capsule's axis, then the next two
    Vec3 half;                                         // box half extents
    float radius = 0;                                  // sphere, capsule
    float halfSegment = 0;                             // capsule: half length of the inner segment
};

// Scale follows the object's lossy scale: box sizes per axis, radii by the largest relevant axis.
WorldShape MakeWorldShape(const ColliderShape& local, Vec3 position, Quat rotation, Vec3 scale);
WorldShape MakeWorldShape(const ColliderShape& local, const Transform& tf);
WorldShape SphereShape(Vec3 center, float radius);

// Primitive shapes only; a mesh's bounds come from its triangles.
Bounds ShapeBounds(const WorldShape& s);
bool Overlap(const WorldShape& a, const WorldShape& b);
// A ray from outside the shape; a ray starting inside reports nothing. `direction` is unit length.
bool RayShape(const WorldShape& s, Vec3 origin, Vec3 direction, float maxDistance, float& distance, Vec3& normal);
// Within a hair (so a re-parenting that keeps the world pose is not a move).
bool SamePose(const WorldShape& a, const WorldShape& b);

}  // namespace PhysicsDetail
}  // namespace Platform
