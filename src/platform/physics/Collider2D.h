#pragma once
// Base of the 2D colliders: shapes in the x/y plane of the world, following their object's
// position (z ignored) and scale. Two overlapping 2D colliders, at least one a trigger, report a
// 2D trigger enter to the components of both objects once per contact.
#include <string>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Platform {

struct PhysicsWorld;

class Collider2D : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger) { _isTrigger = trigger; }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    int Layer() const;
    const std::string& Tag() const;

    // World-space overlap with another 2D collider.
    bool Overlaps(const Collider2D& other) const;

protected:
    struct WorldShape2D {
        bool circle;
        Vec2 center;
        Vec2 half;     // box, axis-aligned in the plane
        float radius;  // circle
    };
    virtual WorldShape2D WorldShape() const = 0;
    Vec2 WorldCenter() const;
    Vec2 PlaneScale() const;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend struct PhysicsWorld;
    PhysicsWorld* _world = nullptr;
    Vec2 _offset;
    bool _isTrigger = false;
};

}  // namespace Platform
