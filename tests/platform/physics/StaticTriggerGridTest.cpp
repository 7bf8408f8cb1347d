// The static-trigger grid finds every entry a brute-force scan finds, after inserts and removals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/physics/detail/StaticTriggerGrid.h"
#include "platform/random/SeededRandom.h"

namespace Platform::PhysicsDetail {
namespace {

// Fills a grid with random boxes, removes some and compares what it reports with a plain scan over
// all boxes. Uniform supplies the random numbers, boxes and present mirror the grid's content by
// id, and SegmentHits is the reference for rays. The seed is fixed, so a failure repeats, but
// adding or moving a Uniform call changes the data that follows.
float Uniform(SeededRandom& r, float lo, float hi) { return lo + (hi - lo) * static_cast<float>(r.NextDouble()); }

// Narrows the stretch [t0, t1] of the ray axis by axis and misses once it is empty. From y = 6
// straight down, a box between y = 0 and 1 gives 5 to 6, so a maxT of 4 misses. Touching a face
// counts, and so does starting inside.
bool SegmentHits(const Bounds& b, Vec3 o, Vec3 d, float maxT) {
    float t0 = 0, t1 = maxT;
    const float ov[3] = {o.x, o.y, o.z}, dv[3] = {d.x, d.y, d.z};
    const float lo[3] = {b.min.x, b.min.y, b.min.z}, hi[3] = {b.max.x, b.max.y, b.max.z};
    for (int i = 0; i < 3; ++i) {
        // Along an axis the ray does not move on, dividing could give 0 / 0; the origin just has
        // to lie between the two faces.
        if (std::fabs(dv[i]) < 1e-12f) {
            if (ov[i] < lo[i] || ov[i] > hi[i]) return false;
            continue;
        }
        float ta = (lo[i] - ov[i]) / dv[i], tb = (hi[i] - ov[i]) / dv[i];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

TEST(StaticTriggerGrid, QueriesAndRaysFindEverythingABruteForceScanFinds) {
    SeededRandom rng(5);
    StaticTriggerGrid grid(0.5f);
    std::vector<Bounds> boxes;
    std::vector<bool> present;
    for (uint32_t i = 0; i < 600; ++i) {
        Vec3 c{Uniform(rng, -10, 10), Uniform(rng, 0, 2), Uniform(rng, -10, 10)};
        // A few entries are far larger than a cell: they take the oversized path.
        const float h = i % 50 == 0 ? 3.0f : Uniform(rng, 0.02f, 0.6f);
        boxes.push_back(Bounds::Around(c, {h, h * 0.5f, h}));
        present.push_back(true);
        grid.Insert(i, boxes.back());
    }
    // Ids 0, 7, ... 595 make 86 removals. Among them are 0 and 350, two of the large entries, so
    // removal is tried on both kinds.
    for (uint32_t i = 0; i < boxes.size(); i += 7) {
        grid.Remove(i, boxes[i]);
        present[i] = false;
    }
    EXPECT_EQ(grid.Count(), 600u - 86u);
    for (int q = 0; q < 300; ++q) {
        Vec3 c{Uniform(rng, -11, 11), Uniform(rng, -1, 3), Uniform(rng, -11, 11)};
        Bounds probe = Bounds::Around(c, {Uniform(rng, 0.01f, 1.5f), Uniform(rng, 0.01f, 1.5f), Uniform(rng, 0.01f, 1.5f)});
        std::set<uint32_t> got;
        grid.Query(probe, [&](uint32_t id) { got.insert(id); });
        for (uint32_t i = 0; i < boxes.size(); ++i) {
            // The grid may report entries that do not meet the probe, but it must not miss one
            // that does or return a removed id.
            if (present[i] && boxes[i].Intersects(probe)) EXPECT_TRUE(got.count(i)) << "query " << q << " missed " << i;
            if (!present[i]) EXPECT_FALSE(got.count(i)) << "query " << q << " found removed " << i;
        }
    }
    for (int q = 0; q < 300; ++q) {
        Vec3 o{Uniform(rng, -12, 12), Uniform(rng, -2, 6), Uniform(rng, -12, 12)};
        Vec3 d = Vec3{Uniform(rng, -1, 1), Uniform(rng, -1, 1), Uniform(rng, -1, 1)}.Normalized();
        if (q % 3 == 0) d = {0, -1, 0};  // the game's rays mostly point down
        const float maxT = Uniform(rng, 1, 30);
        std::set<uint32_t> got;
        // The callback always hands back the full maxT, since every box along the whole ray is
        // wanted, not just the nearest.
        grid.Ray(o, d, maxT, [&](uint32_t id) {
            got.insert(id);
            return maxT;
        });
        for (uint32_t i = 0; i < boxes.size(); ++i)
            if (present[i] && SegmentHits(boxes[i], o, d, maxT)) EXPECT_TRUE(got.count(i)) << "ray " << q << " missed " << i;
    }
}

}  // namespace
}  // namespace Platform::PhysicsDetail
