#include "platform/graphics/MeshRenderer.h"

#include "platform/scene/Transform.h"

namespace Platform {

Bounds MeshRenderer::WorldBounds() const {
    if (!_mesh) {
        const Vec3 p = Tf().Position();
        return {p, p};
    }
    return TransformBounds(LocalToWorld(), _mesh->GetBounds());
}

}  // namespace Platform
