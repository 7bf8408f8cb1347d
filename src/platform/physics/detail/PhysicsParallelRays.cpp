// Many rays along one direction (a grass scatter's downward grid) answered in one pass: the
// colliders are sorted once into buckets on the plane the rays cross, and each ray tests only the
// colliders of its bucket, with the same exact shape tests as RayCast. A ray is answered by RayCast
// itself where RayCast's answer hangs on details this pass does not share: the order in which it
// meets the colliders (two hits at the same distance, or a mesh whose distance follows the ray's
// current length) and the broadphase's own rounding (a ray grazing a collider's bounding box).
#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace Platform {

using namespace PhysicsDetail;

namespace {

// A collider's bounds seen along the rays (a rectangle on the crossing plane and a span along
// them), and its bounding box widened and narrowed by the rounding slack.
struct Candidate {
    uint32_t id;
    float u0, u1, v0, v1, s0, s1;
    Bounds outer, inner;
    bool mesh;
};

// Whether the segment o → o + d·length meets the box (an inverted box is met by nothing).
bool SegmentMeets(const Bounds& b, Vec3 o, Vec3 d, float length) {
    float t0 = 0, t1 = length;
    const float ov[3] = {o.x, o.y, o.z}, dv[3] = {d.x, d.y, d.z};
    const float lo[3] = {b.min.x, b.min.y, b.min.z}, hi[3] = {b.max.x, b.max.y, b.max.z};
    for (int i = 0; i < 3; ++i) {
        if (lo[i] > hi[i]) return false;
        if (std::fabs(dv[i]) < 1e-12f) {
            if (ov[i] < lo[i] || ov[i] > hi[i]) return false;
            continue;
        }
        const float inv = 1.0f / dv[i];
        float ta = (lo[i] - ov[i]) * inv, tb = (hi[i] - ov[i]) * inv;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

struct Frame {
    Vec3 u, v, s;
    void Project(Vec3 p, float& pu, float& pv, float& ps) const {
        pu = Vec3::Dot(p, u);
        pv = Vec3::Dot(p, v);
        ps = Vec3::Dot(p, s);
    }
};

Frame FrameAlong(Vec3 dir) {
    const Vec3 side = std::fabs(dir.x) < 0.9f ? Vec3::Right() : Vec3::Up();
    const Vec3 u = Vec3::Cross(dir, side).Normalized();
    return {u, Vec3::Cross(dir, u), dir};
}

// Projections and slab tests carry rounding that grows with the coordinates and the ray's length.
float Slack(float magnitude, float length) { return 1e-4f + 1e-5f * magnitude + 2e-7f * length; }

}  // namespace

std::vector<RaycastHit> PhysicsWorld::RayCastParallel(std::span<const Vec3> origins, Vec3 direction, float maxDistance,
                                                      uint32_t mask, QueryTriggers triggers) {
    Sync();
    std::vector<RaycastHit> hits(origins.size());
    const Vec3 dir = direction.Normalized();
    if (origins.empty() || dir.SqrLength() == 0 || !(maxDistance > 0)) return hits;
    const float length = std::min(maxDistance, kLongestRay);
    const Frame frame = FrameAlong(dir);

    // The origins on the crossing plane.
    std::vector<float> ou(origins.size()), ov(origins.size()), os(origins.size());
    float uMin = 1e30f, uMax = -1e30f, vMin = 1e30f, vMax = -1e30f, sMin = 1e30f, sMax = -1e30f, extent = 0;
    for (size_t i = 0; i < origins.size(); ++i) {
        frame.Project(origins[i], ou[i], ov[i], os[i]);
        uMin = std::min(uMin, ou[i]), uMax = std::max(uMax, ou[i]);
        vMin = std::min(vMin, ov[i]), vMax = std::max(vMax, ov[i]);
        sMin = std::min(sMin, os[i]), sMax = std::max(sMax, os[i]);
        extent = std::max({extent, std::fabs(origins[i].x), std::fabs(origins[i].y), std::fabs(origins[i].z)});
    }

    // Buckets of about two origins each.
    const float spanU = uMax - uMin, spanV = vMax - vMin;
    const float cell =
        std::max({std::sqrt(spanU * spanV * 2.0f / static_cast<float>(origins.size())), std::max(spanU, spanV) / 4096.0f, 1e-3f});
    const int nu = std::clamp(static_cast<int>(spanU / cell) + 1, 1, 4096);
    const int nv = std::clamp(static_cast<int>(spanV / cell) + 1, 1, 4096);
    auto bucketU = [&](float x) { return std::clamp(static_cast<int>((x - uMin) / cell), 0, nu - 1); };
    auto bucketV = [&](float x) { return std::clamp(static_cast<int>((x - vMin) / cell), 0, nv - 1); };

    std::vector<Candidate> candidates;
    for (size_t id = 0; id < records.size(); ++id) {
        const Record& r = records[id];
        if (!Accepts(static_cast<uint32_t>(id), mask, triggers)) continue;
        Candidate c{static_cast<uint32_t>(id),      1e30f, -1e30f, 1e30f, -1e30f, 1e30f, -1e30f, {}, {},
                    r.shape.kind == ShapeKind::Mesh};
        float magnitude = extent;
        for (int k = 0; k < 8; ++k) {
            const Vec3 p{(k & 1) ? r.bounds.max.x : r.bounds.min.x, (k & 2) ? r.bounds.max.y : r.bounds.min.y,
                         (k & 4) ? r.bounds.max.z : r.bounds.min.z};
            float pu, pv, ps;
            frame.Project(p, pu, pv, ps);
            c.u0 = std::min(c.u0, pu), c.u1 = std::max(c.u1, pu);
            c.v0 = std::min(c.v0, pv), c.v1 = std::max(c.v1, pv);
            c.s0 = std::min(c.s0, ps), c.s1 = std::max(c.s1, ps);
            magnitude = std::max({magnitude, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
        }
        const float slack = Slack(magnitude, length);
        c.u0 -= slack, c.u1 += slack, c.v0 -= slack, c.v1 += slack, c.s0 -= slack, c.s1 += slack;
        c.outer = r.bounds.Expanded(slack);
        c.inner = r.bounds.Expanded(-slack);
        if (c.u1 < uMin || c.u0 > uMax || c.v1 < vMin || c.v0 > vMax || c.s1 < sMin || c.s0 > sMax + length) continue;
        candidates.push_back(c);
    }

    // Bucket → candidates, in one flat array.
    std::vector<uint32_t> start(static_cast<size_t>(nu) * static_cast<size_t>(nv) + 1, 0);
    auto forCells = [&](const Candidate& c, auto&& f) {
        for (int bu = bucketU(c.u0), bu1 = bucketU(c.u1); bu <= bu1; ++bu)
            for (int bv = bucketV(c.v0), bv1 = bucketV(c.v1); bv <= bv1; ++bv) f(static_cast<size_t>(bu) * nv + bv);
    };
    for (const Candidate& c : candidates) forCells(c, [&](size_t b) { ++start[b + 1]; });
    for (size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    std::vector<uint32_t> members(start.back());
    {
        std::vector<uint32_t> fill(start.begin(), start.end() - 1);
        for (uint32_t k = 0; k < candidates.size(); ++k) forCells(candidates[k], [&](size_t b) { members[fill[b]++] = k; });
    }

    for (size_t i = 0; i < origins.size(); ++i) {
        const size_t b = static_cast<size_t>(bucketU(ou[i])) * nv + bucketV(ov[i]);
        float best = length;
        int32_t bestId = -1;
        Vec3 bestNormal;
        int hitCount = 0, atBest = 0;
        bool meshHit = false, grazing = false;
        for (uint32_t m = start[b]; m < start[b + 1] && !grazing; ++m) {
            const Candidate& c = candidates[members[m]];
            if (ou[i] < c.u0 || ou[i] > c.u1 || ov[i] < c.v0 || ov[i] > c.v1 || c.s1 < os[i] || c.s0 > os[i] + length) continue;
            if (!SegmentMeets(c.outer, origins[i], dir, length)) continue;
            if (!SegmentMeets(c.inner, origins[i], dir, length)) {
                grazing = true;
                continue;
            }
            float t;
            Vec3 n;
            // The full length every time: a box's distance does not depend on it, and a lone mesh
            // hit is then measured exactly as RayCast measures it.
            if (!RayRecord(c.id, origins[i], dir, length, t, n)) continue;
            ++hitCount;
            meshHit = meshHit || c.mesh;
            if (t < best) {
                best = t;
                bestId = static_cast<int32_t>(c.id);
                bestNormal = n;
                atBest = 1;
            } else if (bestId >= 0 && t == best) {
                ++atBest;
            }
        }
        if (grazing || atBest > 1 || (meshHit && hitCount > 1)) {
            RayCast(origins[i], direction, maxDistance, mask, triggers, hits[i]);
            continue;
        }
        if (bestId < 0) continue;
        RaycastHit& hit = hits[i];
        hit.distance = best;
        hit.point = origins[i] + dir * best;
        hit.normal = bestNormal;
        hit.collider = records[static_cast<size_t>(bestId)].collider;
    }
    return hits;
}

}  // namespace Platform
