#include "platform/physics/detail/CapsuleMover.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace Platform::PhysicsDetail {
namespace {

constexpr Vec3 kUp{0, 1, 0};
constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
// Kept back from every contact so that the next sweep does not start inside it.
constexpr float kBackoff = 1e-4f;
// Probes that find the surface under a contact: how far off the contact they start.
constexpr float kProbeLift = 0.05f;
constexpr float kProbeShift = 0.01f;
constexpr float kTiny = 1e-10f;
constexpr float kStepTolerance = 1e-3f;

Vec3 Horizontal(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

CapsuleMover::CapsuleMover(PhysicsWorld& world, const Collider* self, const CapsuleParams& params)
    : _world(world), _self(self), _p(params), _walkableCos(std::cos(params.slopeLimit * Mathf::Deg2Rad)) {}

bool CapsuleMover::Walkable(Vec3 n) const { return n.y > 0 && n.y >= _walkableCos - 1e-5f; }

Vec3 CapsuleMover::Recover(Vec3 position) const {
    for (int i = 0; i < kRecoverIterations; ++i) {
        Vec3 push;
        if (!_world.CapsulePenetration(_self, _p.radius, _p.segment, position + _p.center, push)) break;
        position += push + push.Normalized() * kBackoff;
    }
    return position;
}

CapsuleMover::Result CapsuleMover::Move(Vec3 position, Vec3 motion) const {
    const bool sideways = Horizontal(motion).SqrLength() > kTiny;
    Attempt a = Try(position, motion, sideways ? _p.stepOffset : 0);
    if (a.stepRefused) a = Try(position, motion, 0);
    return {a.position, a.flags};
}

CapsuleMover::Attempt CapsuleMover::Try(Vec3 position, Vec3 motion, float step) const {
    Attempt a{position};
    const float rise = std::max(motion.y, 0.0f), fall = std::max(-motion.y, 0.0f);
    // Up by the asked rise plus the step, so that the sideways part passes over low ledges.
    float raised = 0;
    if (rise + step > 0) {
        SweepHit hit;
        float moved = 0;
        if (Sweep(a.position, kUp * (rise + step), hit, moved) && moved < rise - kBackoff) a.flags |= CollisionFlags::Above;
        raised = std::max(0.0f, moved - rise);
    }
    Slide(a.position, Horizontal(motion), a.flags);
    // Down by the step taken plus the asked fall.
    bool grounded = false;
    // The lowest point of the swept capsule at the start: a step lands on ground at most stepOffset above it.
    const float stepLimit = position.y + _p.center.y - _p.segment / 2 - _p.radius - _p.skin + _p.stepOffset + kStepTolerance;
    if (raised + fall > 0) grounded = Descend(a, raised + fall, raised > 0 ? &stepLimit : nullptr);
    if (a.stepRefused) return a;
    if (!grounded && _p.wasGrounded && motion.y <= 0 && _p.stepOffset > 0) Snap(a);
    return a;
}

bool CapsuleMover::Sweep(Vec3& position, Vec3 delta, SweepHit& hit, float& travelled) const {
    const float length = delta.Length();
    travelled = 0;
    if (length * length <= kTiny) return false;
    const Vec3 center = position + _p.center;
    if (!_world.CapsuleSweep(_self, _p.radius + _p.skin, _p.segment, center, center + delta, hit)) {
        position += delta;
        travelled = length;
        return false;
    }
    travelled = std::max(0.0f, hit.fraction * length - kBackoff);
    position += delta * (travelled / length);
    return true;
}

void CapsuleMover::Slide(Vec3& position, Vec3 delta, CollisionFlags& flags) const {
    Vec3 rest = delta, previous;
    for (int i = 0; i < kSlideIterations && rest.SqrLength() > kTiny; ++i) {
        const float length = rest.Length();
        SweepHit hit;
        float moved = 0;
        if (!Sweep(position, rest, hit, moved)) return;
        rest = rest * ((length - moved) / length);
        const Vec3 n = SideNormal(position, hit);
        Vec3 plane = n;  // walkable ground: walk up along it
        if (!Walkable(n)) {
            flags |= n.y < -0.5f ? CollisionFlags::Above : CollisionFlags::Sides;
            // Walls and steep slopes stop the motion into them without lifting it.
            plane = Horizontal(n).Normalized();
            if (plane.SqrLength() == 0) plane = n;
        }
        rest -= plane * Vec3::Dot(rest, plane);
        if (i > 0 && Vec3::Dot(rest, previous) < 0) {
            // In a corner: only along the crease of the two surfaces.
            const Vec3 crease = Vec3::Cross(previous, plane).Normalized();
            rest = crease * Vec3::Dot(rest, crease);
        }
        previous = plane;
    }
}

bool CapsuleMover::Descend(Attempt& a, float distance, const float* stepLimit) const {
    Vec3 rest = kUp * -distance;
    for (int i = 0; i < kSlideIterations && rest.SqrLength() > kTiny; ++i) {
        const float length = rest.Length();
        SweepHit hit;
        float moved = 0;
        if (!Sweep(a.position, rest, hit, moved)) return false;
        const bool walkable = Walkable(GroundNormal(a.position, hit));
        if (walkable && (!stepLimit || hit.point.y <= *stepLimit)) {
            a.flags |= CollisionFlags::Below;
            return true;
        }
        if (stepLimit) {
            a.stepRefused = true;
            return false;
        }
        // Too steep to stand on: slide down along it.
        a.flags |= CollisionFlags::Sides;
        rest = rest * ((length - moved) / length);
        rest -= hit.normal * Vec3::Dot(rest, hit.normal);
    }
    return false;
}

void CapsuleMover::Snap(Attempt& a) const {
    Vec3 p = a.position;
    SweepHit hit;
    float moved = 0;
    if (Sweep(p, kUp * -_p.stepOffset, hit, moved) && Walkable(GroundNormal(p, hit))) {
        a.position = p;
        a.flags |= CollisionFlags::Below;
    }
}

// A rounded capsule touches a ledge's edge at a slant: the surface is found by a level ray from
// the capsule's axis at the contact's height, just below it.
Vec3 CapsuleMover::SideNormal(Vec3 position, const SweepHit& hit) const {
    const Vec3 axis = position + _p.center;
    const Vec3 from{axis.x, hit.point.y - kProbeShift, axis.z};
    const Vec3 toward = Horizontal(hit.point - axis);
    const float length = toward.Length();
    if (length < 1e-4f) return hit.normal;
    RaycastHit ray;
    if (_world.SolidRay(_self, from, toward / length, length + kProbeLift, ray)) return ray.normal;
    return hit.normal;
}

// The ground under a contact, looked at from just above it on the side away from the capsule's
// axis: the top of a step whose edge the capsule rests on, the slope itself on a slope.
Vec3 CapsuleMover::GroundNormal(Vec3 position, const SweepHit& hit) const {
    const Vec3 away = Horizontal(hit.point - (position + _p.center));
    const float length = away.Length();
    const Vec3 shift = length > 1e-4f ? away * (kProbeShift / length) : Vec3{};
    RaycastHit ray;
    if (_world.SolidRay(_self, hit.point + shift + kUp * kProbeLift, -kUp, 2 * kProbeLift, ray)) return ray.normal;
    return hit.normal;
}

}  // namespace Platform::PhysicsDetail
