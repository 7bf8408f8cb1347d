// Capsule sweeps and overlap pushes for the character controller.
#include <algorithm>

#include "platform/physics/bullet/BulletWorld.h"

namespace Platform::PhysicsDetail {
namespace {

// Sweeps and contact tests skip everything the caller does not accept.
bool Accepted(const AcceptId& accept, const btBroadphaseProxy* proxy) {
    // The user index holds the id that BulletWorld::Create was given, which is what the caller's
    // filter understands.
    const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return accept(static_cast<uint32_t>(obj->getUserIndex()));
}

// Keeps the nearest sweep hit whose surface faces against the motion. Each rejected hit returns
// the fraction unchanged, so it does not shorten the sweep and hide a valid hit behind it.
struct ClosestPressing : btCollisionWorld::ConvexResultCallback {
    ClosestPressing(const AcceptId& a, btVector3 dir) : accept(a), motion(dir) {}
    const AcceptId& accept;
    btVector3 motion;
    SweepHit best;
    bool found = false;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepted(accept, proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n =
            normalInWorldSpace ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A normal of almost no length cannot be normalized and gives no direction to judge by.
        if (n.length2() < 1e-12f) return m_closestHitFraction;
        n.normalize();
        // Touching a surface while moving along it or away from it is no hit.
        if (n.dot(motion) > -1e-4f) return m_closestHitFraction;
        if (found && r.m_hitFraction >= best.fraction) return m_closestHitFraction;
        found = true;
        best.fraction = static_cast<float>(r.m_hitFraction);
        best.point = FromBt(r.m_hitPointLocal);
        best.normal = FromBt(n);
        best.id = static_cast<uint32_t>(r.m_hitCollisionObject->getUserIndex());
        // Lowering the fraction lets Bullet pass over whatever lies farther along the sweep.
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

// Keeps the deepest overlap and the push that would undo it. Depth is a signed distance, negative
// inside, so it starts at 0 and only falls.
struct DeepestContact : btCollisionWorld::ContactResultCallback {
    DeepestContact(const AcceptId& a, const btCollisionObject* p) : accept(a), probe(p) {}
    const AcceptId& accept;
    const btCollisionObject* probe;
    btScalar depth = 0;
    btVector3 push{0, 0, 0};

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepted(accept, proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int, const btCollisionObjectWrapper*,
                             int, int) override {
        // Overlaps of up to 0.0001 count as touching. After that only a deeper one replaces the
        // last: of -0.02, -0.05 and -0.03, the second is kept and gives a push of length 0.05.
        if (cp.getDistance() >= std::min<btScalar>(depth, -1e-4f)) return 0;
        depth = cp.getDistance();
        // The normal points from the second object towards the first.
        const btVector3 out = a->getCollisionObject() == probe ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        push = out * -depth;
        return 0;
    }
};

}  // namespace

// Sweeps an upright capsule, since both transforms have no rotation and Bullet's capsules stand
// along y. The segment is the distance between the centers of the end spheres, and the hit's
// fraction is the share of the way covered. On a miss, hit is left as it was.
bool BulletWorld::CapsuleSweep(float radius, float segment, Vec3 from, Vec3 to, const AcceptId& accept, SweepHit& hit) const {
    const btVector3 a = ToBt(from), b = ToBt(to);
    // Without movement there is no direction to normalize or to compare surfaces with.
    if ((b - a).length2() < 1e-12f) return false;
    btCapsuleShape shape(std::max(radius, 1e-4f), std::max(segment, 0.0f));
    ClosestPressing cb(accept, (b - a).normalized());
    const btTransform fromT(btQuaternion::getIdentity(), a), toT(btQuaternion::getIdentity(), b);
    _world->convexSweepTest(&shape, fromT, toT, cb);
    if (!cb.found) return false;
    hit = cb.best;
    return true;
}

bool BulletWorld::CapsulePenetration(float radius, float segment, Vec3 center, const AcceptId& accept, Vec3& push) const {
    btCapsuleShape shape(std::max(radius, 1e-4f), std::max(segment, 0.0f));
    // The probe is never added to the world, so it can live on the stack for this one test.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    DeepestContact cb(accept, &probe);
    _world->contactTest(&probe, cb);
    // Depth is still 0 when no contact passed the threshold, and push is then left untouched.
    if (cb.depth >= 0) return false;
    push = FromBt(cb.push);
    return true;
}

}  // namespace Platform::PhysicsDetail
