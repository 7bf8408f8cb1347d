/*
 * Describes the sphere by its center and unscaled radius, and reports radius changes through
 * ShapeChanged.
 */
#include "platform/physics/SphereCollider.h"

namespace Platform {

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::LocalShape() const {
    ColliderShape s;
    s.kind = ShapeKind::Sphere;
    s.center = Center();
    s.radius = _radius;
    return s;
}

}  // namespace Platform
