/*
 * Moves an upright capsule by a requested motion and records what it touched. Move passes the
 * current settings to a CapsuleMover, writes the position it answers to the transform and keeps
 * the flags and velocity; SimpleMove adds a fall speed of its own and goes through Move. The flags
 * of one move feed the next, which reads them to learn whether the capsule stood on ground.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsServer.h"
#include "platform/physics/detail/CapsuleMover.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Platform {

void CharacterController::SetHeight(float height) {
    _height = std::max(height, 0.0f);
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

void CharacterController::SetSlopeLimit(float degrees) { _slopeLimit = std::clamp(degrees, 0.0f, 180.0f); }
void CharacterController::SetStepOffset(float offset) { _stepOffset = std::max(offset, 0.0f); }
void CharacterController::SetSkinWidth(float width) { _skinWidth = std::max(width, 0.0f); }
void CharacterController::SetMinMoveDistance(float distance) { _minMoveDistance = std::max(distance, 0.0f); }

void CharacterController::SetDetectCollisions(bool detect) {
    if (_detectCollisions == detect) return;
    _detectCollisions = detect;
    // Takes effect at once on an active controller; an inactive one only keeps the flag, which
    // OnActivate reads later.
    if (!detect) Collider::OnDeactivate();
    else if (IsActiveAndEnabled()) Collider::OnActivate();
}

void CharacterController::OnActivate() {
    if (_detectCollisions) Collider::OnActivate();
}

ColliderShape CharacterController::LocalShape() const {
    ColliderShape s;
    s.kind = ShapeKind::Capsule;
    s.center = Center();
    s.radius = _radius;
    // A height below the diameter is raised to it: radius 0.5 with height 0.6 gives 1, a sphere.
    s.height = std::max(_height, 2 * _radius);
    s.direction = 1;
    return s;
}

CollisionFlags CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("[Physics] Move on an inactive character controller: " + Path());
        return CollisionFlags::None;
    }
    const Vec3 start = Tf().Position();
    // Must be read before the flags are cleared below, as IsGrounded looks at them.
    const bool wasGrounded = IsGrounded();
    _velocity = {};
    _collisionFlags = CollisionFlags::None;
    if (motion.Length() < _minMoveDistance) return _collisionFlags;
    Vec3 end = start + motion;
    // Without a physics server nothing is collided with, and the object moves by the whole motion.
    if (PhysicsServer* server = PhysicsServer::Current()) {
        PhysicsDetail::CapsuleParams params;
        params.center = Center();
        params.radius = _radius;
        // The straight part between the two caps: height 2 with radius 0.5 leaves 1.
        params.segment = std::max(0.0f, _height - 2 * _radius);
        params.skin = _skinWidth;
        params.slopeLimit = _slopeLimit;
        params.stepOffset = _stepOffset;
        params.wasGrounded = wasGrounded;
        const PhysicsDetail::CapsuleMover mover(server->World(), this, params);
        const Vec3 from = _enableOverlapRecovery ? mover.Recover(start) : start;
        const PhysicsDetail::CapsuleMover::Result r = mover.Move(from, motion);
        end = r.position;
        _collisionFlags = r.flags;
    }
    Tf().SetPosition(end);
    const float dt = Time::frameDelta();
    // Uses the distance really covered, recovery included, not the motion asked for; a zero delta
    // leaves the velocity at zero.
    if (dt > 0) _velocity = (end - start) / dt;
    return _collisionFlags;
}

bool CharacterController::SimpleMove(Vec3 speed) {
    const float dt = Time::frameDelta();
    // On the ground the fall starts again from rest each frame, which keeps the capsule pressed to it.
    if (IsGrounded()) _fallSpeed = 0;
    // With gravity -10 and a delta of 0.1, a fall from rest has speed -1 and drops 0.1 in the
    // first frame, then -2 and 0.2.
    _fallSpeed += Physics::Gravity().y * dt;
    Move(Vec3{speed.x, 0, speed.z} * dt + Vec3{0, _fallSpeed * dt, 0});
    if (IsGrounded() || (HasFlag(_collisionFlags, CollisionFlags::Above) && _fallSpeed > 0)) _fallSpeed = 0;
    return IsGrounded();
}

}  // namespace Platform
