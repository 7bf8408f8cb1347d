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

    // The mesh's bounds under the object's pose; a point at the object when there is no mesh.
    Bounds WorldBounds() const override;

private:
    std::shared_ptr<Mesh> _mesh;
    Color _tint = Color::White();
};

}  // namespace Platform
