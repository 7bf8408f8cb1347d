/*
 * Registers 2D colliders with the physics world and tests pairs for overlap. Shapes are worked out
 * from the transform on each call, so a move or a new offset counts at once.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsServer.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

int Collider2D::Layer() const { return Object().Layer(); }
const std::string& Collider2D::Tag() const { return Object().Tag(); }

Vec2 Collider2D::PlaneScale() const {
    Vec3 s = Tf().LossyScale();
    // Absolute values keep a mirrored object's negative scale from turning extents negative.
    return {std::fabs(s.x), std::fabs(s.y)};
}

Vec2 Collider2D::WorldCenter() const {
    Vec3 p = Tf().Position();
    Vec2 s = PlaneScale();
    return {p.x + _offset.x * s.x, p.y + _offset.y * s.y};
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    WorldShape2D a = WorldShape(), b = other.WorldShape();
    // The comparisons include equality, so shapes that just touch count as overlapping.
    if (!a.circle && !b.circle)
        return std::fabs(a.center.x - b.center.x) <= a.half.x + b.half.x &&
               std::fabs(a.center.y - b.center.y) <= a.half.y + b.half.y;
    if (a.circle && b.circle) {
        float r = a.radius + b.radius;
        return (a.center - b.center).SqrLength() <= r * r;
    }
    const WorldShape2D& c = a.circle ? a : b;
    const WorldShape2D& box = a.circle ? b : a;
    Vec2 d = c.center - box.center;
    // The box point closest to the circle's centre, relative to the box: d {3, 0} with half {1, 1}
    // gives {1, 0}, so a radius of 2 just touches. A centre inside the box gives distance 0.
    Vec2 nearest{std::clamp(d.x, -box.half.x, box.half.x), std::clamp(d.y, -box.half.y, box.half.y)};
    return (d - nearest).SqrLength() <= c.radius * c.radius;
}

void Collider2D::OnActivate() {
    if (PhysicsServer* s = PhysicsServer::Current()) s->World().Add2D(*this);
}

void Collider2D::OnDeactivate() {
    if (_world) _world->Remove2D(*this);
}

}  // namespace Platform
