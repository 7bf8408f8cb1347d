/*
 * Registers a joint with the current server's world while it is active and works out its anchors
 * and hinge angle from the captured frame.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/PhysicsServer.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

Joint::Joint() = default;

Joint::~Joint() {
    if (_world) _world->RemoveJoint(*this);
}

void Joint::OnActivate() {
    if (_world) return;
    if (PhysicsServer* s = PhysicsServer::Current()) s->World().AddJoint(*this);
}

void Joint::OnDeactivate() {
    if (_world) _world->RemoveJoint(*this);
}

void Joint::Refresh() {
    if (_world) _world->DropJoint(*this);
}

Vec3 Joint::WorldAnchor() const { return Tf().TransformPoint(anchor); }

// Before a frame is captured both anchors coincide. Afterwards _framePosB is an offset turned and
// moved with the partner, without its scale; with no partner it is already a world point.
Vec3 Joint::ConnectedWorldAnchor() const {
    if (!_captured) return WorldAnchor();
    if (const Rigidbody* other = connectedBody.Get()) return other->Tf().Position() + other->Tf().Rotation() * _framePosB;
    return _framePosB;
}

float HingeJoint::Angle() const { return IsBuilt() && _world ? _world->bullet->HingeAngle(*_built) : 0.0f; }

}  // namespace Platform
