#pragma once
// An upright capsule moved by game code rather than by the simulation: Move collides with the
// solid colliders of the world and slides along them, climbs ledges up to stepOffset and refuses
// slopes steeper than slopeLimit. It is a collider itself, so rays, triggers and other
// controllers meet it (unless detectCollisions is off). The capsule stays upright in world
// space at the object's position plus center, whatever the object's rotation and scale.
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFlags.h"

namespace Platform {

class CharacterController : public Collider {
public:
    // The capsule's centre is the collider's Center(), relative to the object's position.
    float Height() const { return _height; }  // end to end, caps included; at least twice the radius
    void SetHeight(float height);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float SlopeLimit() const { return _slopeLimit; }  // degrees from the horizontal
    void SetSlopeLimit(float degrees);
    float StepOffset() const { return _stepOffset; }
    void SetStepOffset(float offset);
    // Gap kept between the capsule and the surfaces it touches.
    float SkinWidth() const { return _skinWidth; }
    void SetSkinWidth(float width);
    // A move shorter than this leaves the object where it is.
    float MinMoveDistance() const { return _minMoveDistance; }
    void SetMinMoveDistance(float distance);
    // Whether the controller's capsule is in the world for others to meet; its own moves collide either way.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect);
    // Whether a move first pushes the capsule out of colliders it overlaps.
    bool EnableOverlapRecovery() const { return _enableOverlapRecovery; }
    void SetEnableOverlapRecovery(bool enable) { _enableOverlapRecovery = enable; }

    // Moves the object by `motion` (world units), sliding along what it meets.
    CollisionFlags Move(Vec3 motion);
    // Moves at `speed` (units per second; its vertical part is ignored) for this frame, falling
    // under the physics gravity while in the air. Answers isGrounded.
    bool SimpleMove(Vec3 speed);

    // The last move touched ground below.
    bool IsGrounded() const { return HasFlag(_collisionFlags, CollisionFlags::Below); }
    // Distance the last move covered over its frame's delta.
    Vec3 Velocity() const { return _velocity; }
    CollisionFlags GetCollisionFlags() const { return _collisionFlags; }

    ColliderShape LocalShape() const override;

protected:
    void OnActivate() override;

private:
    float _height = 2.0f;
    float _radius = 0.5f;
    float _slopeLimit = 45.0f;
    float _stepOffset = 0.3f;
    float _skinWidth = 0.08f;
    float _minMoveDistance = 0.001f;
    bool _detectCollisions = true;
    bool _enableOverlapRecovery = true;
    CollisionFlags _collisionFlags = CollisionFlags::None;
    Vec3 _velocity;
    float _fallSpeed = 0;  // SimpleMove's vertical speed, units per second
};

}  // namespace Platform
