// Where grass grows: slopes, heights, masks, and the batch giving exactly what one ray per point gives.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "LevelStage.h"
#include "LevelTestSupport.h"
#include "game/level/GrassScatter.h"
#include "platform/physics/PhysicsFixture.h"

namespace CustomGame {
namespace {

using Platform::SceneObject;
using Platform::Vec3;

// Each test puts boxes into a physics world and drops single points on them. DropOne() runs both
// evaluations every time, so each case checks the rule and the agreement of the two at once.
class GrassScatterTest : public Platform::Testing::PhysicsFixture {
protected:
    SceneObject& Solid(Vec3 center, Vec3 size, Vec3 euler, const char* layer, const char* tag = "") {
        SceneObject& o = Box("Piece", center, size, false, euler);
        o.SetLayer(Platform::Layers::NameToLayer(layer));
        // An empty tag is not set at all, which leaves the object with the tag it was created
        // with.
        if (*tag) o.SetTag(tag);
        return o;
    }
    GrassSpot DropOne(Vec3 p, float angleMax = GrassScatter::kDefaultAngleMax) {
        const std::vector<Vec3> points{p};
        const std::vector<GrassSpot> spots = GrassScatter::Evaluate(points, angleMax);
        EXPECT_EQ(spots, GrassScatter::EvaluateByRay(points, angleMax));
        // at() throws on an empty result, so a missing spot ends the test with an error instead of
        // reading past the end.
        return spots.at(0);
    }
};

TEST_F(GrassScatterTest, SlopesUpToTheLimitAndHeightsFromPointEightGetGrass) {
    struct Case {
        const char* what;
        Vec3 center, size, euler;
        float angleMax;
        GrassSpotResult expected;
    };
    // A level box has its top at centre plus half its height: 0.3 + 0.5 = 0.8 is just high enough,
    // 0.29 + 0.5 = 0.79 is not. The 25 high box tops out at 25, above the point's height of 20, so
    // the point starts inside it and finds no ground. The box beside the point covers x from 3 to
    // 7, while the point is at 0.1.
    const Case cases[] = {
        {"flat", {0, 0.5f, 0}, {20, 1, 20}, {}, 15, GrassSpotResult::Grass},
        {"15 degrees about z", {0, 0.5f, 0}, {20, 1, 20}, {0, 0, 15}, 15, GrassSpotResult::Grass},
        {"15.1 degrees about z", {0, 0.5f, 0}, {20, 1, 20}, {0, 0, 15.1f}, 15, GrassSpotResult::TooSteep},
        {"-15 degrees about x", {0, 0.5f, 0}, {20, 1, 20}, {-15, 0, 0}, 15, GrassSpotResult::Grass},
        {"15.1 degrees about x", {0, 0.5f, 0}, {20, 1, 20}, {15.1f, 0, 0}, 15, GrassSpotResult::TooSteep},
        {"20 degrees under a 30 degree limit", {0, 0.5f, 0}, {20, 1, 20}, {0, 0, 20}, 30, GrassSpotResult::Grass},
        {"top at 0.8", {0, 0.3f, 0}, {4, 1, 4}, {}, 15, GrassSpotResult::Grass},
        {"top at 0.79", {0, 0.29f, 0}, {4, 1, 4}, {}, 15, GrassSpotResult::TooLow},
        {"higher than the rays start", {0, 12.5f, 0}, {4, 25, 4}, {}, 15, GrassSpotResult::NoGround},
        {"beside the point", {5, 0.5f, 0}, {4, 1, 4}, {}, 15, GrassSpotResult::NoGround},
    };
    for (const Case& c : cases) {
        SceneObject& ground = Solid(c.center, c.size, c.euler, "Ground");
        const GrassSpot s = DropOne({0.1f, 20, 0.05f}, c.angleMax);
        EXPECT_EQ(s.result, c.expected) << c.what;
        // Each case tilts about one axis at most, so the sum is that one angle, and the absolute
        // value turns -15 into a slope of 15. A case tilted about both axes could not be checked
        // this way.
        if (s.result == GrassSpotResult::Grass)
            EXPECT_NEAR(GrassScatter::SlopeAngle(s.normal), std::fabs(c.euler.x + c.euler.z), 1e-3f) << c.what;
        // The ground has to be gone before the next case, or its box would still lie under the
        // point and could decide the result.
        Destroy(ground);
        engine.Step();
    }
}

TEST_F(GrassScatterTest, AnObjectTaggedMaskKeepsGrassOffWhateverLiesBelow) {
    struct Case {
        const char* layer;
        const char* tag;
        GrassSpotResult expected;
        float height;  // of the accepted blade
    };
    // The lawn's top is at 0.5 + 0.5 = 1 and the cover's at 3 + 0.05 = 3.05, so the height tells
    // which of the two the blade stands on. For masked cases the height is not looked at.
    const Case cases[] = {
        {"Mask", "Mask", GrassSpotResult::Masked, 0},
        {"Ground", "Mask", GrassSpotResult::Masked, 0},
        {"Level", "Mask", GrassSpotResult::Grass, 1},  // not on a layer the rays look at
        {"Mask", "", GrassSpotResult::Grass, 3.05f},   // seen, but only the tag keeps grass off
    };
    // The lawn stays for all cases; only the cover above it is swapped.
    SceneObject& lawn = Solid({0, 0.5f, 0}, {10, 1, 10}, {}, "Ground");
    for (const Case& c : cases) {
        SceneObject& cover = Solid({0, 3, 0}, {2, 0.1f, 2}, {}, c.layer, c.tag);
        const GrassSpot s = DropOne({0.3f, 20, -0.2f});
        EXPECT_EQ(s.result, c.expected) << c.layer << "/" << c.tag;
        if (s.accepted()) EXPECT_NEAR(s.point.y, c.height, 1e-4f) << c.layer << "/" << c.tag;
        Destroy(cover);
        engine.Step();
    }
    // The last cover was accepted as ground itself, so this drop shows that the point reaches
    // plain lawn once it has been removed.
    EXPECT_EQ(DropOne({0.3f, 20, -0.2f}).result, GrassSpotResult::Grass) << "uncovered again";
    (void)lawn;
}

TEST(GrassScatterBatchTest, TheBatchGivesExactlyWhatOneRayPerPointGives) {
    LevelChecker::LevelStage stage(Testing::Garden());
    // Several seeds move the points around, so the agreement does not rest on one lucky layout.
    for (uint64_t seed : {1u, 7u, 1234u}) {
        const std::vector<Vec3> points = stage.CandidatePoints(seed);
        const std::vector<GrassSpot> batch = GrassScatter::Evaluate(points);
        const std::vector<GrassSpot> byRay = GrassScatter::EvaluateByRay(points);
        // The loop below indexes the batch by point, so the sizes have to match before it starts.
        ASSERT_EQ(batch.size(), points.size());
        std::map<GrassSpotResult, int> kinds;
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(batch[i], byRay[i]) << "point " << i << " at " << points[i].x << ", " << points[i].z;
            // A kind that never turns up reads as zero from the map, and so fails the check for
            // more than 20 below.
            ++kinds[batch[i].result];
        }
        // The garden exercises every rule.
        for (GrassSpotResult k : {GrassSpotResult::Grass, GrassSpotResult::NoGround, GrassSpotResult::Masked,
                                  GrassSpotResult::TooSteep, GrassSpotResult::TooLow})
            EXPECT_GT(kinds[k], 20) << "kind " << static_cast<int>(k) << " seed " << seed;
    }
}

// This test uses no fixture and builds no stage, so no physics server exists while it runs. The
// batch must then answer NoGround for its points.
TEST(GrassScatterBatchTest, WithoutAPhysicsServerNothingIsFound) {
    const std::vector<Vec3> points{{0, 20, 0}, {1, 20, 1}};
    for (const GrassSpot& s : GrassScatter::Evaluate(points)) EXPECT_EQ(s.result, GrassSpotResult::NoGround);
}

}  // namespace
}  // namespace CustomGame
