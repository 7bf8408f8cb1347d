// Agents on the crowd: reaching destinations over ramps and links, direct moves, path readings.
#include <gtest/gtest.h>

#include <vector>

#include "platform/navigation/NavFixture.h"

namespace Platform::Testing {
namespace {

class NavAgentTest : public NavFixture {};

TEST_F(NavAgentTest, ReachesTheFarLedgeOverTheRampAndTheLink) {
    NavSurface& s = BuildLevel(true);
    ASSERT_TRUE(s.BuildNavMesh());
    NavAgent& a = Agent({-3, 0, 0});
    const Vec3 goal{22, 2, 0};
    ASSERT_TRUE(a.SetDestination(goal));
    // 1200 is only a cap, as the run ends once the agent is within 0.1. The returned frame count
    // is not used, so a walk that never arrives shows up in the distance check below.
    RunUntilNear(a, goal, 0.1f, 1200);
    EXPECT_LT(Vec3::Distance(a.Tf().Position(), goal), 0.1f) << "default stopping distance";
    EXPECT_LT(a.RemainingDistance(), 0.1f);
}

// A worker build: the old mesh (here none) stays until the fixed frame, the agent waits off the
// mesh, then the new mesh comes in and the agent walks it, over the link too; a second build
// started meanwhile replaces the first, and RemoveData drops one under way.
TEST_F(NavAgentTest, AWorkerBuiltMeshArrivesOnItsFrameAndAgentsWalkIt) {
    NavSurface& s = BuildLevel(true);
    NavAgent& a = Agent({-3, 0, 0});
    const Vec3 goal{22, 2, 0};
    s.BuildNavMeshAsync();
    // Drops the build just started: IsBuilding must be false at once, with no frame step in
    // between.
    s.RemoveData();
    EXPECT_FALSE(s.IsBuilding());
    s.BuildNavMeshAsync();
    engine.Step();
    s.BuildNavMeshAsync();  // starts the count again
    // Runs kBuildFrames - 1 steps, counted from the restart and not from the build begun one step
    // earlier. The mesh must still be absent after each of them, and the single step after the
    // loop brings it in.
    for (int i = 1; i < NavSurface::kBuildFrames; ++i) {
        engine.Step();
        ASSERT_TRUE(s.IsBuilding()) << i;
        ASSERT_FALSE(s.HasData()) << i;
        EXPECT_EQ(nav.ActiveSurface(), nullptr);
    }
    // Compared exactly: waiting without a mesh must not nudge the agent.
    EXPECT_EQ(a.Tf().Position(), (Vec3{-3, 0, 0}));
    engine.Step();
    EXPECT_FALSE(s.IsBuilding());
    ASSERT_TRUE(s.HasData());
    EXPECT_EQ(nav.ActiveSurface(), &s);
    std::vector<Vec3> corners;
    EXPECT_TRUE(s.CalculatePath({-3, 0, 0}, goal, corners));
    ASSERT_TRUE(a.SetDestination(goal));
    RunUntilNear(a, goal, 0.1f, 1200);
    EXPECT_LT(Vec3::Distance(a.Tf().Position(), goal), 0.1f);
}

TEST_F(NavAgentTest, AnAgentGoneWhileOnALinkDoesNotCarryTheNextOneAlong) {
    ASSERT_TRUE(BuildLevel(true).BuildNavMesh());
    NavAgent& a = Agent({-3, 0, 0}, "Leaving");
    ASSERT_TRUE(a.SetDestination({22, 2, 0}));
    int f = 0;
    // Ends while the agent is between x 16.3 and 17.7. The ledges end at 16 and 18, so there it
    // can only be crossing the link. If it never gets there, f reaches 1200 and the next check
    // fails.
    for (; f < 1200 && !(a.Tf().Position().x > 16.3f && a.Tf().Position().x < 17.7f); ++f) engine.Step();
    ASSERT_LT(f, 1200) << "the agent never went over the gap";
    Destroy(a.Object());
    // Gives the engine a frame to handle the removal before the next agent appears.
    engine.Step();
    NavAgent& b = Agent({-3, 0, 0}, "Fresh");
    engine.RunFrames(60);
    // This agent was given no destination, so a real change of place within 60 frames could only
    // come from the crossing its predecessor left unfinished.
    EXPECT_LT(Vec3::Distance(b.Tf().Position(), {-3, 0, 0}), 0.5f);
}

TEST_F(NavAgentTest, WithoutTheLinkTheAgentStopsAtTheGap) {
    NavSurface& s = BuildLevel(false);
    ASSERT_TRUE(s.BuildNavMesh());
    NavAgent& a = Agent({-3, 0, 0});
    a.SetDestination({22, 2, 0});
    engine.RunFrames(900);
    // Ledge B ends at x 16 and its mesh about half a unit earlier. The agent must walk up to that
    // edge and wait there, at the ledge's height of 2.
    EXPECT_LT(a.Tf().Position().x, 16.1f);
    EXPECT_GT(a.Tf().Position().x, 14.5f);
    EXPECT_NEAR(a.Tf().Position().y, 2, 0.2f);
}

TEST_F(NavAgentTest, ALinkUpdatedAfterTheBuildJoinsTheMesh) {
    NavSurface& s = BuildLevel(false);
    ASSERT_TRUE(s.BuildNavMesh());
    NavLink& link = AddLink();
    // The mesh was built without this link. UpdateLink alone has to add it, as no second build
    // follows.
    link.UpdateLink();
    NavAgent& a = Agent({12, 2, 0});
    const Vec3 goal{21, 2, 1};
    a.SetDestination(goal);
    RunUntilNear(a, goal, 0.1f, 600);
    EXPECT_LT(Vec3::Distance(a.Tf().Position(), goal), 0.1f);
}

TEST_F(NavAgentTest, RemainingDistanceFollowsThePathAndSteeringTargetIsTheNextCorner) {
    NavSurface& s = BuildLevel(false);
    ASSERT_TRUE(s.BuildNavMesh());
    NavAgent& a = Agent({-3, 0, 3});
    EXPECT_FLOAT_EQ(a.RemainingDistance(), 0) << "no destination, no distance";
    EXPECT_FALSE(a.HasPath());
    const Vec3 goal{13, 2, 2};
    a.SetDestination(goal);
    engine.Step();
    ASSERT_TRUE(a.HasPath());
    // The ramp is narrower than the floor: the path bends towards it, longer than the straight line.
    const float first = a.RemainingDistance();
    EXPECT_GT(first, Vec3::Distance(a.Tf().Position(), goal) + 0.05f);
    const Vec3 corner = a.SteeringTarget();
    EXPECT_LT(corner.x, 5.5f) << "the first corner is at the foot of the ramp";
    EXPECT_NEAR(corner.y, 0, 0.3f);
    float previous = first;
    for (int i = 0; i < 30; ++i) {
        engine.RunFrames(10);
        const float now = a.RemainingDistance();
        // The distance left may only shrink along the way; 1e-3 allows for float noise.
        EXPECT_LE(now, previous + 1e-3f);
        previous = now;
    }
    RunUntilNear(a, goal, 0.1f, 600);
    EXPECT_LT(a.RemainingDistance(), 0.1f);
    // On the last leg the next corner is the goal itself.
    EXPECT_NEAR(Vec3::Distance(a.SteeringTarget(), goal), 0, 0.1f);
}

TEST_F(NavAgentTest, ComesWithinATenthOfItsDestinationOrItsStoppingDistance) {
    SceneObject& root = SceneObject::Create("Field");
    Solid("Ground", root.Tf(), {0, -0.5f, 0}, {30, 1, 30});
    ASSERT_TRUE(root.AddComponent<NavSurface>().BuildNavMesh());
    struct Case {
        Vec3 goal;
        float stopping;
    };
    // The goals differ in direction and distance. The third is only about 0.36 units from the
    // start, so a very short walk must also close in to 0.1. With a stopping distance of 2 the
    // agent must end between 0.5 and 2.3 units away and still have its path.
    for (Case c : {Case{{8, 0, 3}, 0}, Case{{-6, 0, -9}, 0}, Case{{0.3f, 0, 0.2f}, 0}, Case{{9, 0, 0}, 2}}) {
        NavAgent& a = Agent({0, 0, 0});
        a.SetSpeed(4);
        a.SetStoppingDistance(c.stopping);
        a.SetDestination(c.goal);
        // A fixed run instead of RunUntilNear, so the distance is taken where the agent ends up
        // and not at the moment it passes the mark.
        engine.RunFrames(300);
        const float d = Vec3::Distance(a.Tf().Position(), c.goal);
        if (c.stopping == 0) EXPECT_LT(d, 0.1f) << c.goal.x;
        else {
            EXPECT_LT(d, c.stopping + 0.3f) << c.goal.x;
            EXPECT_GT(d, 0.5f) << c.goal.x << ": it stops short of the goal";
            EXPECT_TRUE(a.HasPath());
        }
        // The next agent starts from the same point and should be alone on the field.
        Destroy(a.Object());
        engine.Step();
    }
}

TEST_F(NavAgentTest, MoveByStaysOnTheMesh) {
    NavSurface& s = BuildLevel(false);
    ASSERT_TRUE(s.BuildNavMesh());
    NavAgent& a = Agent({0, 0, 0});
    engine.Step();
    a.MoveBy({0, 0, 20});  // across the floor's edge
    Vec3 p = a.Tf().Position();
    // The floor ends at z 5 and the mesh about half a unit before that. The move is cut short at
    // the mesh edge, not refused, which would leave z at 0.
    EXPECT_LT(p.z, 5.0f);
    EXPECT_GT(p.z, 4.0f);
    EXPECT_NEAR(p.y, 0, 0.2f);
    Vec3 q;
    EXPECT_TRUE(s.SamplePosition(p, 0.05f, q));
    // Small steps up the ramp follow its height.
    a.Warp({4, 0, 0});
    // 40 steps of 0.1 lead from x 4 to x 8. They carry no height, so any climb comes from the
    // mesh.
    for (int i = 0; i < 40; ++i) a.MoveBy({0.1f, 0, 0});
    p = a.Tf().Position();
    EXPECT_NEAR(p.x, 8, 0.05f);
    // The ramp starts at x 5 and rises 2 units over 5.5. At x 8 the agent is 3 units along, so its
    // height is about 1.09.
    EXPECT_NEAR(p.y, 2.0f * 3 / 5.5f, 0.2f);
    a.MoveBy({0, 5, 0});  // no flying
    EXPECT_NEAR(a.Tf().Position().y, p.y, 0.2f);
}

TEST_F(NavAgentTest, WithoutDataAgentsStayPutAndKeepTheirDestination) {
    NavSurface& s = BuildLevel(false);
    NavAgent& a = Agent({-3, 0, 0});
    // False because there is no mesh yet, but the destination is kept: after the build below the
    // agent walks there without a second call.
    EXPECT_FALSE(a.SetDestination({3, 0, 0}));
    a.MoveBy({1, 0, 0});
    engine.RunFrames(60);
    EXPECT_NEAR(a.Tf().Position().x, -3, 1e-5f);
    EXPECT_FALSE(a.IsOnNavMesh());
    ASSERT_TRUE(s.BuildNavMesh());  // as a level does, a frame after it spawned
    RunUntilNear(a, {3, 0, 0}, 0.1f, 300);
    EXPECT_LT(Vec3::Distance(a.Tf().Position(), {3, 0, 0}), 0.1f);
    a.SetDestination({-3, 0, 0});
    engine.RunFrames(20);
    s.RemoveData();
    const Vec3 stopped = a.Tf().Position();
    engine.RunFrames(30);
    // Compared exactly: losing the mesh in the middle of a walk must stop the agent where it is,
    // without coasting on.
    EXPECT_EQ(a.Tf().Position(), stopped);
    EXPECT_FLOAT_EQ(a.RemainingDistance(), 0);
}

TEST_F(NavAgentTest, StoppedAgentsWaitAndTeleportedOnesRepathFromWhereTheyAre) {
    SceneObject& root = SceneObject::Create("Field");
    Solid("Ground", root.Tf(), {0, -0.5f, 0}, {30, 1, 30});
    ASSERT_TRUE(root.AddComponent<NavSurface>().BuildNavMesh());
    NavAgent& a = Agent({0, 0, 0});
    a.SetDestination({10, 0, 0});
    a.SetStopped(true);
    engine.RunFrames(60);
    EXPECT_LT(a.Tf().Position().x, 0.05f);
    // Stopping holds the agent but keeps its path, so clearing the flag is enough to send it on.
    EXPECT_TRUE(a.HasPath());
    a.SetStopped(false);
    engine.RunFrames(30);
    EXPECT_GT(a.Tf().Position().x, 1.0f);
    a.Tf().SetPosition({-10, 0, -10});  // moved by game code
    engine.Step();
    // The agent must carry on from its new place and not be pulled back to where it was walking.
    // The destination also survives the jump, as the run below sets no new one.
    EXPECT_NEAR(a.Tf().Position().x, -10, 0.2f);
    RunUntilNear(a, {10, 0, 0}, 0.1f, 600);
    EXPECT_LT(Vec3::Distance(a.Tf().Position(), {10, 0, 0}), 0.1f);
}

}  // namespace
}  // namespace Platform::Testing
