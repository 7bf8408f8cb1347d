// Ray casts and sphere overlaps over the static-trigger grid and the Bullet world.
#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace Platform {

using namespace PhysicsDetail;

// A freed record has no collider and is refused here. The layer must lie in 0 to 31 before it
// serves as a shift count; a mask of 4 accepts layer 2, since 4 >> 2 leaves the lowest bit set.
bool PhysicsWorld::Accepts(uint32_t id, uint32_t mask, QueryTriggers triggers) const {
    const Record& r = records[id];
    if (!r.collider) return false;
    if (r.trigger && triggers == QueryTriggers::Ignore) return false;
    const int layer = r.collider->Layer();
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

// Needs a unit `dir`: a mesh is tested on the segment that ends at origin + dir * maxDistance, and
// the fraction that comes back is scaled to a distance, so 0.25 of a 40 unit ray gives 10.
bool PhysicsWorld::RayRecord(uint32_t id, Vec3 origin, Vec3 dir, float maxDistance, float& distance, Vec3& normal) {
    const Record& r = records[id];
    if (r.shape.kind != ShapeKind::Mesh) return RayShape(r.shape, origin, dir, maxDistance, distance, normal);
    float fraction = 0;
    if (!bullet->MeshRay(*r.bullet, origin, origin + dir * maxDistance, fraction, normal)) return false;
    distance = fraction * maxDistance;
    return true;
}

bool PhysicsWorld::RayCast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask, QueryTriggers triggers,
                           RaycastHit& hit) {
    Sync();
    const Vec3 dir = direction.Normalized();
    // Written as !(x > 0) so that a NaN distance is refused along with zero and negative ones.
    // `hit` stays untouched whenever the result is false.
    if (dir.SqrLength() == 0 || !(maxDistance > 0)) return false;
    const float length = std::min(maxDistance, kLongestRay);
    float best = length;
    int32_t bestId = -1;
    Vec3 bestNormal;
    // The grid and Bullet may offer the same id more than once; a fresh stamp lets `visit` test a
    // record a single time per query.
    ++queryStamp;
    auto visit = [&](uint32_t id) {
        Record& r = records[id];
        if (r.stamp == queryStamp) return best;
        r.stamp = queryStamp;
        if (!Accepts(id, mask, triggers)) return best;
        float t;
        Vec3 n;
        // The test is limited to the best distance so far, and the strict comparison keeps the
        // first of two equal hits.
        if (RayRecord(id, origin, dir, best, t, n) && t < best) {
            best = t;
            bestId = static_cast<int32_t>(id);
            bestNormal = n;
        }
        return best;
    };
    grid.Ray(origin, dir, length, visit);
    // Bullet's callback answers with a fraction of the segment: a best hit at 5 on a ray of 20
    // gives 0.25.
    bullet->RayQuery(origin, origin + dir * length, [&](uint32_t id) { return visit(id) / length; });
    if (bestId < 0) return false;
    hit.distance = best;
    hit.point = origin + dir * best;
    hit.normal = bestNormal;
    hit.collider = records[static_cast<size_t>(bestId)].collider;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask,
                                                 QueryTriggers triggers) {
    Sync();
    std::vector<RaycastHit> hits;
    const Vec3 dir = direction.Normalized();
    if (dir.SqrLength() == 0 || !(maxDistance > 0)) return hits;
    const float length = std::min(maxDistance, kLongestRay);
    ++queryStamp;
    // Returns the full length every time, so a near hit does not shorten the ray for the colliders
    // behind it.
    auto visit = [&](uint32_t id) {
        Record& r = records[id];
        if (r.stamp == queryStamp) return length;
        r.stamp = queryStamp;
        if (!Accepts(id, mask, triggers)) return length;
        float t;
        Vec3 n;
        if (RayRecord(id, origin, dir, length, t, n)) hits.push_back({origin + dir * t, n, t, r.collider});
        return length;
    };
    grid.Ray(origin, dir, length, visit);
    bullet->RayQuery(origin, origin + dir * length, [&](uint32_t id) { return visit(id) / length; });
    // std::sort is not stable: hits at equal distance come in no particular order.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, uint32_t mask, QueryTriggers triggers) {
    Sync();
    std::vector<Collider*> out;
    // A zero radius is a valid probe; negative and NaN radii give an empty list.
    if (!(radius >= 0)) return out;
    const WorldShape probe = SphereShape(center, radius);
    const Bounds box = ShapeBounds(probe);
    ++queryStamp;
    auto visit = [&](uint32_t id) {
        Record& r = records[id];
        if (r.stamp == queryStamp) return;
        r.stamp = queryStamp;
        // The cheap bounds test comes first, sparing the exact shape test for colliders that are
        // merely near.
        if (!Accepts(id, mask, triggers) || !r.bounds.Intersects(box)) return;
        const bool hit = r.shape.kind == ShapeKind::Mesh ? bullet->MeshOverlap(*r.bullet, probe) : Overlap(probe, r.shape);
        if (hit) out.push_back(r.collider);
    };
    grid.Query(box, visit);
    bullet->AabbQuery(box, visit);
    return out;
}

}  // namespace Platform
