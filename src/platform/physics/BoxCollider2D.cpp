/*
 * Scales a 2D box to world half extents: size {-4, 2} at scale 3 gives {6, 3}.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

namespace Platform {

Collider2D::WorldShape2D BoxCollider2D::WorldShape() const {
    Vec2 s = PlaneScale();
    return {false, WorldCenter(), {std::fabs(_size.x) * s.x * 0.5f, std::fabs(_size.y) * s.y * 0.5f}, 0};
}

}  // namespace Platform
