/*
 * Bounds a sprite by its centred, zero-thickness rectangle, carried into world space.
 */
#include "platform/graphics/SpriteRenderer.h"

namespace Platform {

Bounds SpriteRenderer::WorldBounds() const {
    const Vec3 h{_size.x * 0.5f, _size.y * 0.5f, 0};
    return TransformBounds(LocalToWorld(), {-h, h});
}

}  // namespace Platform
