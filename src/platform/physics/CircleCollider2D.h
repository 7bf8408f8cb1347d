/*
 * Keeps the radius unscaled and leaves scaling to WorldShape, so a new radius counts from the next
 * overlap test without a rebuild.
 */
#pragma once
// A circle in the x/y plane.
#include "platform/physics/Collider2D.h"

namespace Platform {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : _radius(radius) {}
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

protected:
    WorldShape2D WorldShape() const override;

private:
    float _radius = 0.5f;
};

}  // namespace Platform
