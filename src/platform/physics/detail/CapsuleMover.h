#pragma once
// The motion of a character controller's capsule through the solid colliders: collide and
// slide, a step up before the sideways part and back down after it, slopes judged by the
// surface under the contact rather than by the rounded contact normal.
#include "platform/math/Vec.h"
#include "platform/physics/CollisionFlags.h"

namespace Platform {

class Collider;
struct PhysicsWorld;

namespace PhysicsDetail {

struct SweepHit;

struct CapsuleParams {
    Vec3 center;          // capsule centre from the object's position
    float radius = 0.5f;  // the capsule's own radius
    float segment = 1;    // length of its straight part
    float skin = 0.08f;   // gap kept to surfaces: the swept capsule is this much larger
    float slopeLimit = 45;
    float stepOffset = 0.3f;
    bool wasGrounded = false;  // the previous move ended on ground: stay on it going down
};

class CapsuleMover {
public:
    CapsuleMover(PhysicsWorld& world, const Collider* self, const CapsuleParams& params);

    // The position pushed out of the colliders the capsule overlaps.
    Vec3 Recover(Vec3 position) const;

    struct Result {
        Vec3 position;
        CollisionFlags flags = CollisionFlags::None;
    };
    Result Move(Vec3 position, Vec3 motion) const;

private:
    struct Attempt {
        Vec3 position;
        CollisionFlags flags = CollisionFlags::None;
        bool stepRefused = false;  // the step up led onto ground too steep or too high: try again without it
    };
    Attempt Try(Vec3 position, Vec3 motion, float step) const;
    // Moves `position` along `delta` up to the first surface it presses into; false when none.
    bool Sweep(Vec3& position, Vec3 delta, SweepHit& hit, float& travelled) const;
    void Slide(Vec3& position, Vec3 delta, CollisionFlags& flags) const;
    // With `stepLimit` (the highest ground a step may land on), landing elsewhere refuses the step.
    bool Descend(Attempt& a, float distance, const float* stepLimit) const;
    void Snap(Attempt& a) const;
    Vec3 SideNormal(Vec3 position, const SweepHit& hit) const;
    Vec3 GroundNormal(Vec3 position, const SweepHit& hit) const;
    bool Walkable(Vec3 normal) const;

    PhysicsWorld& _world;
    const Collider* _self;
    CapsuleParams _p;
    float _walkableCos;
};

}  // namespace PhysicsDetail
}  // namespace Platform
