/*
 * Holds a capsule's radius, height and axis, and passes each change to ShapeChanged so a
 * registered collider is rebuilt.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace Platform {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // An axis out of range lands on the nearest one: -1 gives x, 5 gives z.
    _direction = std::clamp(axis, 0, 2);
    ShapeChanged();
}

ColliderShape CapsuleCollider::LocalShape() const {
    ColliderShape s;
    s.kind = ShapeKind::Capsule;
    s.center = Center();
    s.radius = _radius;
    s.height = _height;
    s.direction = _direction;
    return s;
}

}  // namespace Platform
