/*
 * Hands a shared triangle mesh to the physics as a collider shape and can append its triangles, in
 * world space, to lists shared with others.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/scene/Transform.h"

namespace Platform {

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

ColliderShape MeshCollider::LocalShape() const {
    ColliderShape s;
    s.kind = ShapeKind::Mesh;
    s.mesh = _mesh;
    return s;
}

void MeshCollider::AppendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    if (!_mesh) return;
    const Transform& tf = Tf();
    // Indices are shifted past the vertices already present: with 10 in the list, triangle 0, 1, 2
    // becomes 10, 11, 12.
    const int base = static_cast<int>(vertices.size());
    for (Vec3 v : _mesh->vertices) vertices.push_back(tf.TransformPoint(v));
    const int count = static_cast<int>(_mesh->vertices.size());
    for (int t = 0; t < _mesh->TriangleCount(); ++t) {
        const int* tri = &_mesh->indices[static_cast<size_t>(t * 3)];
        // A bad triangle is skipped whole, so the index list stays in threes.
        if (tri[0] < 0 || tri[1] < 0 || tri[2] < 0 || tri[0] >= count || tri[1] >= count || tri[2] >= count) continue;
        for (int k = 0; k < 3; ++k) indices.push_back(base + tri[k]);
    }
}

}  // namespace Platform
