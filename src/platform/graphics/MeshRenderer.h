#pragma once
// Draws a mesh with a material at its object's pose. Renderers sharing a mesh and a material are
// drawn together in one instanced call; the tint varies per renderer without breaking the batch.
#include <memory>

#include "platform/graphics/Mesh.h"
#include "platform/graphics/Renderer.h"

namespace Platform {

class MeshRenderer : public ListedRenderer<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : _mesh(std::move(mesh)) {
        SetSharedMaterial(std::move(material));
    }

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    // Multiplies the material's main colour for this renderer only.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    // The mesh is drawn scaled by this in the object's own space, before the object's pose: one
    // shared unit mesh serves objects of every size (and keeps batching) while their colliders
    // keep the object's own scale.
    Vec3 MeshScale() const { return _meshScale; }
    void SetMeshScale(Vec3 scale) { _meshScale = scale; }
    // Object space to world for the mesh: the object's pose times the mesh scale.
    Mat4 MeshToWorld() const;

    // The mesh's bounds under the object's pose; a point at the object when there is no mesh.
    Bounds WorldBounds() const override;

private:
    std::shared_ptr<Mesh> _mesh;
    Color _tint = Color::White();
    Vec3 _meshScale = Vec3::One();
};

}  // namespace Platform
