// Parallel rays in one pass give, ray by ray, exactly RayCast's answers: rotated boxes, round
// shapes, meshes, triggers, layers, origins inside shapes and surfaces met at the same distance.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsFixture.h"

namespace Platform::Testing {
namespace {

// Uses the single ray cast as the reference for the batched one. Garden builds the scene, Origins
// lays out the starting points, and ExpectSameAsRayCast casts them as one batch and then singly,
// comparing the results index by index. Garden has to run before a test touches terrace, which is
// null until then. The test of degenerate queries skips Garden and checks a single box against
// fixed answers.
class ParallelRayTest : public PhysicsFixture {
protected:
    // A small garden: slabs at several heights, a tilted ramp, a yawed box, two slabs flush with
    // each other, a round prop, a capsule, a trigger, a mesh over a slab and a box the rays start in.
    void Garden() {
        const int ground = Layers::NameToLayer("Ground"), maskLayer = Layers::NameToLayer("Mask");
        Box("Base", {0, 0.5f, 0}, {12, 1, 12}).SetLayer(ground);
        terrace = &Box("Terrace", {3, 2, 3}, {4, 2, 4});
        terrace->SetLayer(ground);
        Box("Ramp", {-3, 1.2f, 2}, {3, 0.4f, 5}, false, {12, 0, 0}).SetLayer(ground);
        Box("Yawed", {-3, 1.5f, -3}, {2, 1, 2}, false, {0, 37, 8}).SetLayer(ground);
        // FlushA covers x from 2 to 4 and FlushB from 2.5 to 4.5, both with their top at 1.2. A
        // vertical ray between 2.5 and 4 meets the two at one distance, so batch and single cast
        // must settle the tie the same way.
        Box("FlushA", {3, 1.1f, -3}, {2, 0.2f, 2}).SetLayer(maskLayer);
        SceneObject& flushB = Box("FlushB", {3.5f, 1.1f, -3}, {2, 0.2f, 2});
        flushB.SetLayer(maskLayer);
        flushB.SetTag("Mask");
        Sphere("Ball", {0, 2, -4}, 0.7f).SetLayer(ground);
        SceneObject& pole = SceneObject::Create("Pole");
        pole.Tf().SetPosition({-4.5f, 2, 4.5f});
        pole.Tf().SetEulerAngles({0, 0, 70});
        pole.AddComponent<CapsuleCollider>(0.3f, 3.0f);
        pole.SetLayer(ground);
        Box("Zone", {0, 3, 0}, {2, 1, 2}, /*trigger=*/true).SetLayer(ground);
        auto sheet = std::make_shared<CollisionMesh>();
        sheet->vertices = {{-1, 0, -1}, {1, 0.3f, -1}, {1, 0.3f, 1}, {-1, 0, 1}};
        sheet->indices = {0, 2, 1, 0, 3, 2};
        SceneObject& mesh = SceneObject::Create("Sheet");
        mesh.Tf().SetPosition({0, 1.6f, 3});
        mesh.AddComponent<MeshCollider>(sheet);
        mesh.SetLayer(ground);
        Box("Tall", {-4, 10, 0}, {1.5f, 30, 1.5f}).SetLayer(ground);  // rays start inside it
        Box("Roof", {0, 6, 0}, {1, 0.2f, 1}).SetLayer(Layers::NameToLayer("Level"));
    }

    // A jittered grid of origins at height 20, as the grass scatter casts them.
    static std::vector<Vec3> Origins(int n, float cell) {
        // The grid is centred on x = z = 0 and z runs fastest, so ray i starts in column i / n,
        // row i % n: in a grid of 70, ray 72 is x = 1, z = 2. The jitter stays below 0.3 of a cell
        // in x and 0.36 in z, so an origin never leaves its own cell, and being computed it is the
        // same in every run.
        std::vector<Vec3> out;
        for (int x = 0; x < n; ++x)
            for (int z = 0; z < n; ++z) {
                const float jx = 0.37f * static_cast<float>((x * 7 + z * 3) % 5) / 5.0f;
                const float jz = 0.41f * static_cast<float>((x * 5 + z * 11) % 7) / 7.0f;
                out.push_back({(static_cast<float>(x) + jx) * cell - n * cell * 0.5f, 20,
                               (static_cast<float>(z) + jz) * cell - n * cell * 0.5f});
            }
        return out;
    }

    SceneObject* terrace = nullptr;

    // Every ray alone, compared field by field without tolerance; returns how many hit.
    static int ExpectSameAsRayCast(const std::vector<Vec3>& origins, Vec3 dir, float length, uint32_t mask,
                                   QueryTriggers triggers) {
        // The checks here are EXPECT, not ASSERT, because gtest allows ASSERT only in functions
        // that return void. A batch of the wrong size therefore does not end the function, and the
        // loop below is bounded by both sizes.
        const std::vector<RaycastHit> batch = Physics::RayCastParallel(origins, dir, length, mask, triggers);
        EXPECT_EQ(batch.size(), origins.size());
        int hits = 0;
        for (size_t i = 0; i < origins.size() && i < batch.size(); ++i) {
            RaycastHit one;
            const bool any = Physics::RayCast(origins[i], dir, length, mask, one, triggers);
            const RaycastHit& b = batch[i];
            EXPECT_EQ(any, b.collider != nullptr) << "ray " << i;
            // A disagreement about hitting at all has been reported just above; going on would
            // read the name of a null collider. Such a ray is not counted as a hit.
            if (!any || !b.collider) continue;
            ++hits;
            EXPECT_EQ(b.collider, one.collider)
                << "ray " << i << ": " << b.collider->Object().Name() << " vs " << one.collider->Object().Name();
            EXPECT_EQ(b.distance, one.distance) << "ray " << i;
            EXPECT_EQ(b.point, one.point) << "ray " << i;
            EXPECT_EQ(b.normal, one.normal) << "ray " << i;
        }
        return hits;
    }
};

TEST_F(ParallelRayTest, EveryRayMatchesRayCastExactly) {
    Garden();
    const std::vector<Vec3> origins = Origins(70, 0.2f);
    struct Case {
        const char* what;
        Vec3 dir;
        float length;
        uint32_t mask;
        QueryTriggers triggers;
    };
    // Zone is a trigger, so ignoring triggers uncovers what lies below it, and Roof, on the Level
    // layer, shows up only with all layers. A length of 18.6 from height 20 ends at y = 1.4: it
    // reaches the terrace top at 3 but not the base top at 1. The slanted direction is not of unit
    // length and goes to both calls as it is.
    const Case cases[] = {
        {"grass scatter", {0, -1, 0}, 1000, Layers::Mask({"Ground", "Mask"}), QueryTriggers::Collide},
        {"all layers", {0, -1, 0}, 1000, Physics::AllLayers, QueryTriggers::Collide},
        {"triggers ignored", {0, -1, 0}, 1000, Physics::AllLayers, QueryTriggers::Ignore},
        {"too short for the base", {0, -1, 0}, 18.6f, Physics::AllLayers, QueryTriggers::Ignore},
        {"slanted", {0.3f, -1, 0.2f}, 1000, Layers::Mask({"Ground", "Mask"}), QueryTriggers::Collide},
        {"upward", {0, 1, 0}, 1000, Physics::AllLayers, QueryTriggers::Collide},
    };
    // Agreement alone would also hold if both calls missed everything, so the long vertical cases
    // must hit at least 3430 of the 4900 origins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int hits = ExpectSameAsRayCast(origins, c.dir, c.length, c.mask, c.triggers);
        // The base covers (12 / 14)² of the origins.
        if (c.dir == Vec3{0, -1, 0} && c.length > 100) EXPECT_GE(hits, static_cast<int>(origins.size()) * 7 / 10);
        // Only Tall, which ends at y = 25, reaches above the origins, and a ray that starts inside
        // a box does not hit it.
        if (c.dir.y > 0) EXPECT_EQ(hits, 0);
    }
}

TEST_F(ParallelRayTest, ShapesThatMoveOrDisappearAreSeenAsRayCastSeesThem) {
    Garden();
    const std::vector<Vec3> origins = Origins(40, 0.3f);
    const uint32_t mask = Layers::Mask({"Ground", "Mask"});
    // The move and the deactivation are each followed by casts without an engine step, so a batch
    // cannot rely on a step to learn of them.
    terrace->Tf().SetPosition({-1, 2.5f, 1});
    ExpectSameAsRayCast(origins, {0, -1, 0}, 1000, mask, QueryTriggers::Collide);
    terrace->SetActive(false);
    ExpectSameAsRayCast(origins, {0, -1, 0}, 1000, mask, QueryTriggers::Collide);
}

TEST_F(ParallelRayTest, DegenerateQueriesMissEverywhere) {
    Box("Ground", {0, 0, 0}, {10, 1, 10});
    const std::vector<Vec3> origins{{0, 10, 0}, {1, 10, 1}};
    // A zero direction, a zero length and a mask without the box's layer still give one entry per
    // origin, with a null collider marking the miss. Callers can thus index the result by origin.
    for (const auto& hits : {Physics::RayCastParallel(origins, {0, 0, 0}, 100), Physics::RayCastParallel(origins, {0, -1, 0}, 0),
                             Physics::RayCastParallel(origins, {0, -1, 0}, 100, Layers::Mask({"UI"}))}) {
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_EQ(hits[0].collider, nullptr);
        EXPECT_EQ(hits[1].collider, nullptr);
    }
    EXPECT_TRUE(Physics::RayCastParallel({}, {0, -1, 0}, 100).empty());
    // The same box is hit by a sound query, so the misses above come from their arguments; its top
    // is at 0.5.
    const auto one = Physics::RayCastParallel(std::vector<Vec3>{{2, 10, 2}}, {0, -1, 0}, 100);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_NE(one[0].collider, nullptr);
    EXPECT_NEAR(one[0].point.y, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace Platform::Testing
