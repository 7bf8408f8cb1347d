#pragma once
// Base of the 3D colliders. A collider takes part in physics only while it is enabled and its
// object is active in the hierarchy; it follows its object's transform.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/physics/ColliderShape.h"
#include "platform/scene/Component.h"

namespace Platform {

struct PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);

    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    // The object's layer and tag, read live.
    int Layer() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    // The rigid body on the same object, if any.
    Rigidbody* AttachedRigidbody() const;
    // World-space bounding box of the collider as the physics server last saw it (computed from the
    // transform when the collider is not registered).
    Bounds WorldBounds() const;

    virtual ColliderShape LocalShape() const = 0;
    // Solid geometry for the navigation builder, in world space; shapes without a triangle form
    // (spheres, capsules) add nothing.
    virtual void AppendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    // Size, radius or mesh changed: the server rebuilds the collider at its next sync.
    void ShapeChanged();

private:
    friend struct PhysicsWorld;

    PhysicsWorld* _world = nullptr;
    int32_t _record = -1;
    Vec3 _center;
    bool _isTrigger = false;
    bool _moves = false;  // has moved by its transform: it keeps looking for contacts, even after a reactivation
};

}  // namespace Platform
