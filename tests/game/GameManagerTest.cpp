// The lawn game's manager: its load and new-game orders, points, the developer keys, and what a
// completed or failed level keeps of the upgrades.
#include <gtest/gtest.h>

#include "data/InfoGamestat.h"
#include "frame/CoreGameManager.h"
#include "frame/Options.h"
#include "game/AiMain.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "game/GrassLevelManager.h"
#include "game/LevelManager.h"
#include "game/PlayerData.h"
#include "game/ShopManager.h"
#include "game/UIManager.h"
#include "game/support/GameSceneFixture.h"
#include "game/support/TestLevels.h"
#include "input/BaseCameraManager.h"
#include "platform/input/Key.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "presentation/EffectText3D.h"
#include "presentation/SpecialEffectManager.h"
#include "progression/AdvancementEventManager.h"
#include "progression/QuestManager.h"
#include "ui/CoreUIManager.h"

namespace CustomGame::Testing {
namespace {

using Core::EnumGamestatTypeStd;
using Core::InfoGamestat;
using Platform::LogSeverity;

// Each test boots the lawn scene, most start play, and then they act through the manager, the
// stored gamestats or simulated keys. The results are read from those same gamestats, the screens,
// the preferences and the log.
class GameManagerTest : public GameSceneFixture {};

TEST_F(GameManagerTest, ANewGameLogsItsLevelAndFrameAndEndsOnTheStartScreenWithTheCrewAtTheSpawnPoint) {
    Boot(Lawn());
    // The text stops before the frame number, which the test leaves open.
    EXPECT_TRUE(log->Contains("[GameManager] ----- ctrn_NewGame ----- LVL: 1 Frame: ", LogSeverity::Info));
    EXPECT_EQ(CoreGame().GameMode, "normal");
    EXPECT_TRUE(CoreGame().UIManager->IsShowingStartScreen());
    // Booting ends on the start screen with the game not yet running; Play() below is what starts
    // it.
    EXPECT_FALSE(CoreGame().IsGameRunning());
    EXPECT_EQ(Game().shopManager->mainAI.Get(), Crew().mainAI.Get());
    EXPECT_EQ(Game().shopManager->Tf().Position(), Level().spawnPoint()->Tf().Position());
    EXPECT_EQ(Crew().crossHairTransform->Tf().Position(), Level().spawnPoint()->Tf().Position());
    EXPECT_EQ(Game().GetNbMaxLevel(), 10);
    EXPECT_EQ(Game().GetNbMaxObstacleForLevel(3), -1);
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
    EXPECT_FALSE(log->Contains("You haven't called CoreGameManager.SetupAdvancementStrategy()"));
    EXPECT_TRUE(CoreGame().AdvancementEventManager()->IsInit());  // with the defaults: an empty list is refused
    EXPECT_EQ(CoreGame().QuestManager->QuestCurrent(), nullptr);  // the lawn game keeps no quest list
    Play();
    EXPECT_TRUE(CoreGame().IsGameRunning());
}

// Counts the points hook; stands in for the screens only while points are added.
class PointsScreens : public Core::CoreUIManager {
public:
    // Goes up once per notification, so a test can tell one call from two and not just that some
    // call came.
    int changes = 0;
    void OnChangedNbPoints() override { ++changes; }
};

TEST_F(GameManagerTest, PointsCountOnlyWhenPositiveAndEachCountedAdditionTellsTheScreens) {
    Boot(Lawn());
    PointsScreens& screens = Platform::SceneObject::Create("PointsScreens").AddComponent<PointsScreens>();
    // Kept so that the scene's own screens can be put back once the additions are done.
    const Platform::Ref<Core::CoreUIManager> real = CoreGame().UIManager;
    CoreGame().UIManager = &screens;
    Game().AddNbPointsPrecise(0, {}, true);
    Game().AddNbPointsPrecise(-3, {}, true);
    // Both the manager's precise total and the Score gamestat must stay at zero: a refused amount
    // may not reach either one.
    EXPECT_EQ(Game()._nbPointsPrecise, 0);
    EXPECT_EQ(InfoGamestat::GetValueCurrent(EnumGamestatTypeStd::Score), 0);
    EXPECT_EQ(screens.changes, 0);
    Game().AddNbPointsPrecise(2.7f, {}, true);
    // The last argument only decides whether the flying text shows. With false the point still
    // counts and the screens are still told, which makes the second change.
    Game().AddNbPointsPrecise(1, {}, false);
    CoreGame().UIManager = real;
    // Fractions are kept in the total: 2.7 + 1 = 3.7, although the text shown for points is a
    // whole number.
    EXPECT_FLOAT_EQ(Game()._nbPointsPrecise, 3.7f);
    EXPECT_FLOAT_EQ(InfoGamestat::GetValueCurrent(EnumGamestatTypeStd::Score), 3.7f);
    EXPECT_EQ(screens.changes, 2);
}

TEST_F(GameManagerTest, PointsShowAWhitePlusAndTheirWholeNumberFlyingInTheWorld) {
    Boot(Lawn());
    Core::SpecialEffectManager& effects = *CoreGame().EffectManager;
    Game().AddNbPointsPrecise(-1, {}, true);
    // A negative amount is dropped before any text is made, so the manager still holds no effect.
    EXPECT_EQ(effects.effect.Get(), nullptr);
    struct Case {
        float points;
        const char* text;
    };
    // The fraction is cut off and not rounded: 2.7 shows as +2, and 0.5 still shows a text, +0.
    for (const Case& c : {Case{2.7f, "+2"}, Case{10, "+10"}, Case{0.5f, "+0"}}) {
        // The position differs in each case, so an effect left where the previous case put it
        // would fail the check below.
        const Platform::Vec3 at{c.points, 1, 2};
        Game().AddNbPointsPrecise(c.points, at, true);
        auto* fx = dynamic_cast<Core::EffectText3D*>(effects.effect.Get());
        ASSERT_NE(fx, nullptr) << c.text;
        EXPECT_EQ(fx->txt3DFlying->Text(), c.text);
        EXPECT_EQ(fx->ColorAsked(), Platform::Color::White());
        EXPECT_EQ(fx->Tf().Position(), at) << "not scattered";
        // The text is turned exactly as the current camera is, so that it faces the viewer.
        EXPECT_LT(Platform::Quat::Angle(fx->Tf().Rotation(), CoreGame().cam()->CamCurrent->Tf().Rotation()), 0.01f);
    }
    Core::SpecialEffect* last = effects.effect.Get();
    Game().AddNbPointsPrecise(3, {}, false);
    // The same pointer as before the call means that no new text was started for these points.
    EXPECT_EQ(effects.effect.Get(), last);
    Step(90);
    // After 90 frames the flight is over and the effect can be used again.
    EXPECT_TRUE(last->IsReadyToRestart());
}

TEST_F(GameManagerTest, TenSpacePressesFinishALevelInADevelopmentBuild) {
    Boot(Lawn());
    Play();
    for (int i = 0; i < 9; ++i) {
        // Books the press for the coming frame; the two steps run that frame and one more before
        // the next press is booked.
        input.KeyAt(static_cast<int>(Platform::Time::frameCount()) + 1, Platform::Key::Space);
        Step(2);
    }
    // Nine presses at a tenth of the level each give 0.9, so the level is still the first one.
    EXPECT_FLOAT_EQ(InfoGamestat::GetValueCurrent(EnumGamestatTypeStd::LevelProgress), 0.9f);
    EXPECT_EQ(CoreGame().RealLevel(), 1);
    input.KeyAt(static_cast<int>(Platform::Time::frameCount()) + 1, Platform::Key::Space);
    Step(3);
    EXPECT_EQ(CoreGame().RealLevel(), 2);
    // A completed level ends on this screen too, just as a failed one does; the level number above
    // tells the two apart.
    EXPECT_TRUE(CoreGame().UIManager->IsShowingDeathScreen());
}

TEST_F(GameManagerTest, TheDeveloperKeysDoNothingInAReleaseBuild) {
    // Set before booting, so that the scene already starts as a release build.
    options->isRelease = true;
    Boot(Lawn());
    Play();
    for (Platform::Key k : {Platform::Key::Space, Platform::Key::O, Platform::Key::B, Platform::Key::D}) {
        input.KeyAt(static_cast<int>(Platform::Time::frameCount()) + 1, k);
        Step(2);
    }
    // Points, obstacles and the end screen are where a working developer key would leave its mark,
    // so all three must be untouched.
    EXPECT_EQ(Game()._nbPointsPrecise, 0);
    EXPECT_EQ(InfoGamestat::GetValueCurrent(EnumGamestatTypeStd::Obstacle), 0);
    EXPECT_FALSE(CoreGame().UIManager->IsShowingDeathScreen());
}

TEST_F(GameManagerTest, ACompletedLevelStoresTheWorkingUpgradesAndAFailedOneDropsThem) {
    Boot(ContentFor({Lawn(), Lawn()}));
    Play();
    PlayerData& data = *Game().playerData;
    // These are the working levels, changed during play; the saved ones are separate fields and
    // the preferences hold their stored copy.
    data.tempSpeedLevel = 2;
    data.tempWorkerLevel = 1;
    CoreGame().FailedLevel();
    EXPECT_TRUE(CoreGame().UIManager->IsShowingDeathScreen());
    // Failing writes nothing: the key is absent, not merely zero.
    EXPECT_FALSE(prefs.HasKey("SpeedLevel"));
    CoreGame().UIManager->HideDeathScreen();
    WaitForGrass(10);
    EXPECT_EQ(data.tempSpeedLevel, 0);  // the same level again, with the saved upgrades
    EXPECT_EQ(CoreGame().RealLevel(), 1);

    Play();
    data.tempSpeedLevel = 2;
    data.tempCoinLevel = 3;
    // Runs the end of a completed level directly, without having to mow the lawn first.
    Game().startEndProcess();
    EXPECT_TRUE(log->Contains("Saving player date upgrade", LogSeverity::Info));
    EXPECT_EQ(prefs.GetInt("SpeedLevel"), 2);
    EXPECT_EQ(prefs.GetInt("CoinLevel"), 3);
    // The worker level of 1 set before the failed game was dropped with it, so this save does not
    // bring it back.
    EXPECT_EQ(prefs.GetInt("WorkerLevel"), 0);
    // The saved field in memory follows the preferences, so the two agree after the save.
    EXPECT_EQ(data.SpeedLevel, 2);
}

TEST_F(GameManagerTest, AStoredUpgradeLevelOutsideItsTableIsRefusedWithAnError) {
    // Stored before booting, because the upgrade levels are read from the preferences while the
    // scene starts.
    prefs.SetInt("WorkerLevel", 40);
    Boot(Lawn());
    EXPECT_TRUE(log->Contains("[PlayerData] preferences: \"WorkerLevel\" = 40 is outside the upgrade table", LogSeverity::Error));
    // The level falls back to the table's last row, size - 1, so it remains a valid index; it does
    // not drop to zero.
    EXPECT_EQ(Game().playerData->WorkerLevel, static_cast<int>(Game().playerData->WorkerUpgradables.size()) - 1);
}

}  // namespace
}  // namespace CustomGame::Testing
