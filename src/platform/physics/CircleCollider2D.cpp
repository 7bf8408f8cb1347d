/*
 * Scales a circle by the larger plane scale: radius 0.5 at {2, 3} gives 1.5.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>

namespace Platform {

Collider2D::WorldShape2D CircleCollider2D::WorldShape() const {
    Vec2 s = PlaneScale();
    return {true, WorldCenter(), {}, _radius * std::max(s.x, s.y)};
}

}  // namespace Platform
