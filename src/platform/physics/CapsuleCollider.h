#pragma once
// A capsule along a local axis; `Height()` is measured end to end, caps included.
#include "platform/physics/Collider.h"

namespace Platform {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height) : _radius(radius), _height(height) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    // 0 x, 1 y, 2 z.
    int Direction() const { return _direction; }
    void SetDirection(int axis);

    ColliderShape LocalShape() const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace Platform
