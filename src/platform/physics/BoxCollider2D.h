#pragma once
// An axis-aligned rectangle in the x/y plane (the object's rotation is not applied).
#include "platform/physics/Collider2D.h"

namespace Platform {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size) : _size(size) {}
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

protected:
    WorldShape2D WorldShape() const override;

private:
    Vec2 _size{1, 1};
};

}  // namespace Platform
