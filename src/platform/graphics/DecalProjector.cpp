/*
 * Reads a decal's texture and world box afresh from its material and fields on each call.
 */
#include "platform/graphics/DecalProjector.h"

namespace Platform {

std::shared_ptr<Texture> DecalProjector::ProjectedTexture() const {
    const std::shared_ptr<Material>& m = SharedMaterial();
    if (!m) return nullptr;
    if (auto t = m->GetTexture(kTexture)) return t;
    return m->MainTexture();
}

Bounds DecalProjector::WorldBounds() const {
    const float s = orthographicSize;
    // The box starts at the near plane, not at the projector itself.
    return TransformBounds(LocalToWorld(), {{-s, -s, nearClipPlane}, {s, s, farClipPlane}});
}

}  // namespace Platform
