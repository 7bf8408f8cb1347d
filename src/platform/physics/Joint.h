#pragma once
// Holds this object's rigid body to another one (or to the world) at an anchor point, so that
// the bodies of a figure hang together. The joint's frame is taken from the bodies' poses the
// first time the joint is built, and kept from then on: its limits are measured from that pose.
// A joint acts only while at least one of its bodies is simulated.
#include <memory>

#include "platform/math/Quat.h"
#include "platform/math/Vec.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {

struct PhysicsWorld;

namespace PhysicsDetail {
struct BulletJoint;
}

enum class JointKind { ConeTwist, Hinge };

class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    // The other body; empty: the joint holds this body to the world.
    Ref<Rigidbody> connectedBody;
    // Where the bodies are held together, in this object's local space.
    Vec3 anchor;
    // The joint's main axis in this object's local space: a hinge turns about it, a cone-twist
    // joint twists about it and swings away from it.
    Vec3 axis{1, 0, 0};
    // Contacts between the two joined bodies; off, so that overlapping limbs do not push apart.
    bool enableCollision = false;

    // The anchor in world space as this body carries it, and as the connected body (or the world)
    // carries it; the two meet while the joint holds.
    Vec3 WorldAnchor() const;
    Vec3 ConnectedWorldAnchor() const;
    // Built into the simulation right now.
    bool IsBuilt() const { return _built != nullptr; }

    virtual JointKind Kind() const = 0;
    // Rebuilds the joint with its current settings (limits, axis, anchor) at the next sync; the
    // captured frame is kept.
    void Refresh();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend struct PhysicsWorld;
    friend class HingeJoint;
    PhysicsWorld* _world = nullptr;
    std::unique_ptr<PhysicsDetail::BulletJoint> _built;
    bool _captured = false;
    // The joint frame relative to each side's transform (the world for a joint without partner).
    Vec3 _framePosA, _framePosB;
    Quat _frameRotA, _frameRotB;
};

// A ball-and-socket joint with a cone limit on its swing and a limit on its twist, in degrees:
// `swing1` about the frame's local z, `swing2` about its local y, `twist` about the axis.
class ConeTwistJoint : public Joint {
public:
    float swing1 = 45;
    float swing2 = 45;
    float twist = 30;
    JointKind Kind() const override { return JointKind::ConeTwist; }
};

// Turns about one axis between two angles in degrees, 0 being the pose the joint was built in.
// The angle is this body's turn relative to the connected one, right-handed about the axis.
class HingeJoint : public Joint {
public:
    float minAngle = -45;
    float maxAngle = 45;
    bool useLimits = true;
    JointKind Kind() const override { return JointKind::Hinge; }
    // The current angle in degrees; 0 while the joint is not built.
    float Angle() const;
};

}  // namespace Platform
