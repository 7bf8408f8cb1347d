#pragma once
// A static triangle mesh (level ground, ramps). Meshes do not move with rigid bodies.
#include <memory>

#include "platform/physics/Collider.h"

namespace Platform {

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh) : _mesh(std::move(mesh)) {}

    const std::shared_ptr<const CollisionMesh>& Mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);

    ColliderShape LocalShape() const override;
    void AppendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;

private:
    std::shared_ptr<const CollisionMesh> _mesh;
};

}  // namespace Platform
