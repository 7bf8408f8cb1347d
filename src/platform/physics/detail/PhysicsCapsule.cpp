// Capsule queries of the character controller: the solid colliders of the Bullet world, its own
// collider left out. Static triggers live in the grid and are never solid.
#include "platform/physics/Collider.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace Platform {

using namespace PhysicsDetail;

namespace {

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

}  // namespace

bool PhysicsWorld::CapsuleSweep(const Collider* self, float radius, float segment, Vec3 from, Vec3 to, SweepHit& hit) {
    Sync();
    const AcceptId accept = [&](uint32_t id) {
        return id < records.size() && records[id].collider != self && Accepts(id, kAllLayers, QueryTriggers::Ignore);
    };
    return bullet->CapsuleSweep(radius, segment, from, to, accept, hit);
}

bool PhysicsWorld::CapsulePenetration(const Collider* self, float radius, float segment, Vec3 center, Vec3& push) {
    Sync();
    const AcceptId accept = [&](uint32_t id) {
        return id < records.size() && records[id].collider != self && Accepts(id, kAllLayers, QueryTriggers::Ignore);
    };
    return bullet->CapsulePenetration(radius, segment, center, accept, push);
}

bool PhysicsWorld::SolidRay(const Collider* self, Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit) {
    for (const RaycastHit& h : RaycastAll(origin, direction, maxDistance, kAllLayers, QueryTriggers::Ignore))
        if (h.collider != self) {
            hit = h;
            return true;
        }
    return false;
}

}  // namespace Platform
