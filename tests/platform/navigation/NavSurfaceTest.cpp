// Building, removing and sampling navigation data.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/navigation/NavFixture.h"

namespace Platform::Testing {
namespace {

class NavSurfaceTest : public NavFixture {};

TEST_F(NavSurfaceTest, BuildsFromTheSolidCollidersUnderItsObject) {
    NavSurface& s = BuildLevel(false);
    // Adding the component does not build anything by itself.
    EXPECT_FALSE(s.HasData());
    ASSERT_TRUE(s.BuildNavMesh());
    EXPECT_TRUE(s.HasData());
    EXPECT_GT(s.PolygonCount(), 0);
    EXPECT_EQ(nav.ActiveSurface(), &s);
    Vec3 p;
    // Floor, ramp and both ledges are walkable; the gap is not.
    for (Vec3 q : {Vec3{0, 0, 0}, Vec3{7.75f, 1, 0}, Vec3{13, 2, 0}, Vec3{21, 2, 0}}) {
        // The height is checked as well as the hit. The ramp sample at x 7.75 is halfway between 5
        // and 10.5, so its height is 1.
        ASSERT_TRUE(s.SamplePosition(q, 0.5f, p)) << q.x;
        EXPECT_NEAR(p.y, q.y, 0.2f) << q.x;
    }
    // x 17 is a full unit from both ledges, which end at 16 and 18, so a search range of 0.5
    // reaches neither.
    EXPECT_FALSE(s.SamplePosition({17, 2, 0}, 0.5f, p));
    // The agent radius keeps the mesh half a unit from the edges.
    EXPECT_FALSE(s.SamplePosition({4.9f, 0, 4.9f}, 0.2f, p));
    s.RemoveData();
    EXPECT_FALSE(s.HasData());
    // The server must let go of the surface too, not only the surface of its data.
    EXPECT_EQ(nav.ActiveSurface(), nullptr);
    EXPECT_FALSE(s.SamplePosition({0, 0, 0}, 0.5f, p));
}

TEST_F(NavSurfaceTest, LayersTriggersAndSlopesDecideWhatIsWalkable) {
    SceneObject& root = SceneObject::Create("Root");
    // Five slabs 10 units wide, their centres 20 apart, so a sample at one of them cannot hit a
    // neighbour. Each tests one property: layer in the mask, layer outside it, trigger, slope and
    // inactive object.
    Solid("Ground", root.Tf(), {0, -0.5f, 0}, {10, 1, 10}).SetLayer(Layers::NameToLayer("Ground"));
    Solid("Cover", root.Tf(), {20, -0.5f, 0}, {10, 1, 10}).SetLayer(Layers::NameToLayer("Mask"));
    Solid("Zone", root.Tf(), {40, -0.5f, 0}, {10, 1, 10}).Get<BoxCollider>()->SetTrigger(true);
    SceneObject& steep = Solid("Steep", root.Tf(), {60, 0, 0}, {10, 1, 10});
    // 35 degrees lies between the limits of the two builds below, 30 and 40.
    steep.Tf().SetEulerAngles({0, 0, 35});
    SceneObject& hidden = Solid("Hidden", root.Tf(), {80, -0.5f, 0}, {10, 1, 10});
    hidden.SetActive(false);
    NavSurface& s = root.AddComponent<NavSurface>();
    // Zone, Steep and Hidden are given no layer of their own. Default is in the mask so that they
    // are turned down for their own property and not for their layer.
    s.SetLayerMask(Layers::Mask({"Ground", "Default"}));
    s.Settings().maxSlope = 30;
    ASSERT_TRUE(s.BuildNavMesh());
    Vec3 p;
    EXPECT_TRUE(s.SamplePosition({0, 0, 0}, 0.5f, p));
    EXPECT_FALSE(s.SamplePosition({20, 0, 0}, 0.5f, p)) << "layer outside the mask";
    EXPECT_FALSE(s.SamplePosition({40, 0, 0}, 0.5f, p)) << "triggers are not ground";
    EXPECT_FALSE(s.SamplePosition({60, 0, 0}, 1.0f, p)) << "35 degrees is above a 30 degree limit";
    EXPECT_FALSE(s.SamplePosition({80, 0, 0}, 0.5f, p)) << "inactive objects take no part";
    // Only the limit changes before the second build, so finding the same slab afterwards shows
    // that its slope alone had kept it out.
    s.Settings().maxSlope = 40;
    ASSERT_TRUE(s.BuildNavMesh());
    EXPECT_TRUE(s.SamplePosition({60, 0, 0}, 1.0f, p));
}

TEST_F(NavSurfaceTest, PathsClimbTheRampAndCrossLinks) {
    NavSurface& s = BuildLevel(true);
    ASSERT_TRUE(s.BuildNavMesh());
    std::vector<Vec3> corners;
    // The ramp is narrower than the floor: the walk up has to turn into it.
    ASSERT_TRUE(s.CalculatePath({-3, 0, 4}, {13, 2, 0}, corners));
    // Start, end and at least one turn between them.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(corners.front().x, -3, 0.3f);
    EXPECT_NEAR(corners.back().x, 13, 0.3f);
    EXPECT_NEAR(corners.back().y, 2, 0.3f);
    for (const Vec3& c : corners)
        if (c.x >= 5 && c.x <= 10.5f) EXPECT_LE(std::fabs(c.z), 2.0f) << "off the ramp at x " << c.x;

    // Across the gap only over the link.
    ASSERT_TRUE(s.CalculatePath({13, 2, 0}, {21, 2, 0}, corners));
    EXPECT_NEAR(corners.back().x, 21, 0.3f);
    // The last argument switches links off. The call still returns true, with a path that ends on
    // the near ledge, so true means that there is a path, not that it reaches the goal.
    ASSERT_TRUE(s.CalculatePath({13, 2, 0}, {21, 2, 0}, corners, false));
    EXPECT_LT(corners.back().x, 17) << "a walk on foot stops at the gap";
    s.RemoveData();
    EXPECT_FALSE(s.CalculatePath({0, 0, 0}, {1, 0, 0}, corners));
    // corners still held the previous path, so a failed call has to clear it.
    EXPECT_TRUE(corners.empty());
}

TEST_F(NavSurfaceTest, PathWithoutAJoiningWalkStopsShort) {
    NavSurface& s = BuildLevel(false);
    ASSERT_TRUE(s.BuildNavMesh());
    std::vector<Vec3> corners;
    ASSERT_TRUE(s.CalculatePath({13, 2, 0}, {21, 2, 0}, corners));
    EXPECT_LT(corners.back().x, 17) << "the walk ends on the near side of the gap";
    // The goal before was cut off but lay on the mesh, which gives a partial path. This one is at
    // z 40 while the floor ends at 5, so there is no mesh to aim for and the call fails.
    EXPECT_FALSE(s.CalculatePath({0, 0, 0}, {0, 0, 40}, corners)) << "goal far off the mesh";
}

TEST_F(NavSurfaceTest, NothingToBuildOnIsAnErrorAndLeavesNoData) {
    SceneObject& empty = SceneObject::Create("Empty");
    NavSurface& s = empty.AddComponent<NavSurface>();
    // The object has no colliders under it, so there is no geometry to build from.
    EXPECT_FALSE(s.BuildNavMesh());
    EXPECT_FALSE(s.HasData());
    // The message names the scene object, which tells surfaces apart when a level has several.
    EXPECT_TRUE(
        log->Contains("[NavSurface] cannot build the navigation mesh of Empty: no walkable geometry", LogSeverity::Error));
}

}  // namespace
}  // namespace Platform::Testing
