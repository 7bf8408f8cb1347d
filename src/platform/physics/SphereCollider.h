#pragma once
// A sphere; its radius scales with the largest axis of the object's scale.
#include "platform/physics/Collider.h"

namespace Platform {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) : _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    ColliderShape LocalShape() const override;

private:
    float _radius = 0.5f;
};

}  // namespace Platform
