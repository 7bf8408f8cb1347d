// The movers: the worker ring around the main mover, speeds and cutting by the crew's load, the
// cutting display, and the end cinematic that walks everyone back to the spawn point.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "data/InfoGamestat.h"
#include "frame/CoreGameManager.h"
#include "game/AiMain.h"
#include "game/Character.h"
#include "game/CutManager.h"
#include "game/GameManager.h"
#include "game/Grass.h"
#include "game/GrassLevelManager.h"
#include "game/MyCamera.h"
#include "game/ShopManager.h"
#include "game/UIManager.h"
#include "game/support/GameSceneFixture.h"
#include "game/support/TestLevels.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/Renderer.h"
#include "platform/navigation/NavAgent.h"
#include "platform/random/Random.h"
#include "platform/rig/FollowOffset.h"
#include "platform/scene/SceneObject.h"
#include "presentation/HumanPuppet.h"
#include "ui/CoreUIManager.h"

namespace CustomGame::Testing {
namespace {

using Platform::Vec3;

class MoverTest : public GameSceneFixture {};

class WorkerRingTest : public GameSceneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(WorkerRingTest, WorkersStandOnARingFixedInWorldAxes) {
    const int workers = GetParam();
    Boot(ContentFor({Lawn()}, workers + 1));
    Step(10);
    AiMain& lead = Lead();
    ASSERT_EQ(static_cast<int>(lead.ais.size()), workers);
    // The crowd moves everyone after the frame's updates: the ring of the next frame is laid
    // around where they stand now. On the start screen too: the ring is kept whether or not the game runs.
    const Vec3 centre = lead.Tf().Position();
    std::vector<float> heights;
    for (const auto& w : lead.ais) heights.push_back(w->Tf().Position().y);
    Step();
    const float radius = workers <= 5 ? 1.8f : 2.5f;
    EXPECT_FLOAT_EQ(lead.radius, radius);
    for (int a = 0; a < workers; ++a) {
        Ai& worker = *lead.ais[static_cast<size_t>(a)];
        const float degrees = 360.0f * static_cast<float>(a) / static_cast<float>(workers);
        const float theta = degrees * std::numbers::pi_v<float> / 180;
        const Vec3 d = worker.agent->Destination();
        SCOPED_TRACE(degrees);
        EXPECT_NEAR(d.x - centre.x, std::cos(theta) * radius, 1e-4f);
        EXPECT_NEAR(d.z - centre.z, std::sin(theta) * radius, 1e-4f);
        // The worker's height is added to the leader's.
        EXPECT_NEAR(d.y, centre.y + heights[static_cast<size_t>(a)], 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(FiveAndSix, WorkerRingTest, ::testing::Values(5, 6));

TEST_F(MoverTest, AFullCrewRunsAtFullSpeedWithItsCuttersOffUntilTheLoadDrops) {
    Boot(ContentFor({Lawn()}, 2));
    // No shop area: the crew stands at the spawn point, where a full load would be sold at once.
    Game().shopManager->areaRadius = -1;
    Step();
    Character& crew = Crew();
    for (const auto& ai : crew.Villager) {
        EXPECT_TRUE(ai->cutManager->canCut);
        EXPECT_FLOAT_EQ(ai->agent->Speed(), ai->normalSpeed);
    }
    crew.onPodsChange(static_cast<float>(crew.maxPods));
    Step();
    for (const auto& ai : crew.Villager) {
        EXPECT_FALSE(ai->cutManager->canCut);
        EXPECT_FLOAT_EQ(ai->agent->Speed(), ai->fullSpeed);
        EXPECT_FALSE(ai->isCuttingGrass);
    }
    crew.onPodsChange(-1);
    Step();
    for (const auto& ai : crew.Villager) EXPECT_TRUE(ai->cutManager->canCut);
}

TEST_F(MoverTest, ABladeInViewStartsTheCuttingDisplayAndTurnsRed) {
    Boot(Lawn());
    Step(2);
    AiMain& lead = Lead();
    const Vec3 at = lead.Tf().Position();
    const Vec3 forward = lead.Tf().Forward();
    Grass& blade = *Level().grasses.front()->Object().Get<Grass>();
    // Ahead, beyond 0.3 and within the view radius; the cutters cannot reach it there.
    lead.cutManager->Object().SetActive(false);
    blade.Tf().SetPosition(at + forward * 0.8f);
    Step();
    EXPECT_TRUE(lead.isCuttingGrass);
    EXPECT_TRUE(lead.humanPuppet->animator->GetBool(Ai::kBoolCut));
    EXPECT_TRUE(lead.trail->IsActiveSelf());
    Platform::Renderer& r = *blade.Object().GetInChildren<Platform::Renderer>();
    EXPECT_EQ(r.MaterialInstance().MainColor(), (Platform::Color{1, 0, 0, 1}));

    struct Case {
        const char* what;
        Vec3 offset;
        bool locked;
    };
    for (const Case c : {Case{"behind", forward * -0.8f, false}, Case{"too near", forward * 0.2f, false},
                         Case{"already cut", forward * 0.8f, true}}) {
        SCOPED_TRACE(c.what);
        blade.Tf().SetPosition(at + c.offset);
        blade.locker = c.locked;
        Step();
        EXPECT_FALSE(lead.isCuttingGrass);
        EXPECT_FALSE(lead.trail->IsActiveSelf());
    }
}

// A blade seen frame after frame, by one mover or several, is coloured once: its material is
// written only when its colour changes.
TEST_F(MoverTest, ABladeSeenFrameAfterFrameIsColouredOnlyOnce) {
    Boot(Lawn());
    Step(2);
    AiMain& lead = Lead();
    Grass& blade = *Level().grasses.front()->Object().Get<Grass>();
    lead.cutManager->Object().SetActive(false);
    blade.Tf().SetPosition(lead.Tf().Position() + lead.Tf().Forward() * 0.8f);
    Step();
    ASSERT_TRUE(lead.isCuttingGrass);
    Platform::Renderer& r = *blade.Object().GetInChildren<Platform::Renderer>();
    ASSERT_TRUE(r.HasMaterialInstance());
    const uint64_t version = r.MaterialInstance().Version();
    EXPECT_EQ(r.MaterialInstance().MainColor(), (Platform::Color{1, 0, 0, 1}));
    Step(5);
    EXPECT_TRUE(lead.isCuttingGrass);
    EXPECT_EQ(r.MaterialInstance().Version(), version) << "the colour was written again";
    EXPECT_EQ(r.MaterialInstance().MainColor(), (Platform::Color{1, 0, 0, 1}));
}

TEST_F(MoverTest, TheBodyRunsWhileThePathGoesOnAndIdlesOnceItEnds) {
    Boot(ContentFor({Lawn()}, 1));
    Play();
    AiMain& lead = Lead();
    const Platform::Animator& body = *lead.humanPuppet->animator;
    EXPECT_EQ(body.CurrentStateName(0), Ai::kStateIdle);
    HoldJoystick({1, 0});
    Step(20);
    EXPECT_EQ(body.CurrentStateName(0), Ai::kStateRun);
    ReleaseJoystick();
    const bool idle = StepUntil([&] { return body.CurrentStateName(0) == Ai::kStateIdle; }, 120);
    EXPECT_TRUE(idle) << "the body kept running after the path ended";
    // No trigger is left pending to undo the idle a frame later.
    Step(10);
    EXPECT_EQ(body.CurrentStateName(0), Ai::kStateIdle);
    EXPECT_FALSE(body.GetBool("Run"));
    EXPECT_FALSE(body.GetBool("Idle"));
}

// The crew's scatter and its avoidance priorities come from the engine's random generator: with
// the draws of seeds 51 and 62 the last two workers used to stand still short of the spawn point,
// every velocity the crowd's avoidance sampled blocked, and the boat waited for them for ever.
class EndCinematicTest : public MoverTest, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(EndCinematicTest, WalksEveryMoverToTheSpawnPointAndBringsTheBoatInAndOut) {
    Platform::Random::Seed(GetParam());
    Boot(ContentFor({Lawn()}, 6));
    Play();
    // Scatter the crew away from the spawn point first (past the seller, whom the crew walks round).
    HoldJoystick({-1, -1});
    Step(90);
    ReleaseJoystick();
    Character& crew = Crew();
    const Vec3 spawn = Level().spawnPoint()->Tf().Position();
    ASSERT_GT(Vec3::Distance(Lead().Tf().Position(), spawn), 2);
    Platform::Animator& boat = *Level().boatAnimator;

    Game().startEndProcess();
    const Platform::RoutineHandle running = Game().endCoroutine;
    ASSERT_TRUE(running);
    EXPECT_TRUE(boat.GetBool(GrassLevelManager::kBoatAppear));
    EXPECT_TRUE(crew.lockController);
    EXPECT_TRUE(Game().shopManager->shopLock);
    EXPECT_TRUE(Game().cam->IsInDezoomView());
    EXPECT_EQ(Game().cam->Transposer()->followOffset, (Vec3{0, Level().yOffset, 0}));
    EXPECT_TRUE(CoreGame().UIManager->IsShowingDeathScreen());
    EXPECT_EQ(CoreGame().RealLevel(), 2);
    Game().startEndProcess();  // while it runs: nothing
    EXPECT_EQ(Game().endCoroutine, running);

    const bool arrived = StepUntil([&] { return GameManager::isAllAiDisabled(crew.Villager); }, 900);
    ASSERT_TRUE(arrived) << "the crew did not reach the spawn point";
    for (const auto& ai : crew.Villager) {
        EXPECT_TRUE(ai->isEndGame);
        EXPECT_LT(Vec3::Distance(ai->Tf().Position(), spawn), Ai::kArrivedDistance);
        EXPECT_FALSE(ai->Object().IsActiveSelf());
    }
    EXPECT_FALSE(boat.GetBool(GrassLevelManager::kBoatAppear));
    EXPECT_FALSE(Game().endCoroutine);
}
INSTANTIATE_TEST_SUITE_P(Draws, EndCinematicTest, ::testing::Values(1u, 51u, 62u));

TEST_F(MoverTest, WithNoMoverActiveTheBoatComesAndGoesInTheSameFrame) {
    Boot(Lawn());
    Play();
    for (const auto& ai : Crew().Villager) ai->Object().SetActive(false);
    Game().startEndCinematic();
    EXPECT_FALSE(Game().endCoroutine);
    EXPECT_FALSE(Level().boatAnimator->GetBool(GrassLevelManager::kBoatAppear));
    EXPECT_EQ(CoreGame().RealLevel(), 2);
}

TEST_F(MoverTest, ClosingTheEndScreenEarlyStopsTheCinematicAndStartsTheNextLevel) {
    Boot(ContentFor({Lawn(), Lawn()}, 2));
    Play();
    HoldJoystick({-1, 0});
    Step(30);
    ReleaseJoystick();
    Game().startEndProcess();
    ASSERT_TRUE(Game().endCoroutine);
    CoreGame().UIManager->HideDeathScreen();
    EXPECT_FALSE(Game().endCoroutine);
    WaitForGrass(10);
    EXPECT_FALSE(Level().boatAnimator->GetBool(GrassLevelManager::kBoatAppear));  // a fresh level's boat
    EXPECT_FALSE(Crew().lockController);
    EXPECT_FALSE(Game().cam->IsInDezoomView());
}

}  // namespace
}  // namespace CustomGame::Testing
