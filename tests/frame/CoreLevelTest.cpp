// New game, completed and failed levels, the level counts.
#include <gtest/gtest.h>

#include "frame/support/CoreSceneFixture.h"
#include "frame/support/LogLines.h"
#include "platform/scene/Scenes.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;

// Drives the level calls on a fully loaded game and reads the result from three places: the game
// stats, the events sent and the calls recorded by the game.
class CoreLevelTest : public CoreSceneFixture {};

TEST_F(CoreLevelTest, CompletingTheLastLevelSendsFinishAllOnceBeforeTheLevelGrows) {
    Build([](RecordingGameManager& g, CoreData&) { g.nbMaxLevel = 3; });
    LoadToEnd();
    InfoGamestat::SetNewValuePersistent(EnumGamestatTypeStd::Level, 2);
    size_t eventsWhenLevelGrew = 0;
    // Notes how many events had been sent when the persistent level changed. The entry just before
    // that count is then the last event sent ahead of the growth, which is how the order is
    // checked below.
    Stat(EnumGamestatTypeStd::Level).OnValueCurrentPersistentChanged.Add([&](float, float) {
        eventsWhenLevelGrew = Events().size();
    });

    core->CompletedLevel(0);  // level 2 of 3: no finish
    EXPECT_EQ(CountEvents("finish_game"), 0);
    EXPECT_EQ(core->RealLevel(), 3);
    core->CompletedLevel(0);  // level 3 of 3
    ASSERT_EQ(CountEvents("finish_game"), 1);
    // This completion moved the level from 3 to 4, and finish_game was already out by then.
    // Sending it afterwards would put another event in this place.
    EXPECT_EQ(Events()[eventsWhenLevelGrew - 1], "finish_game");
    core->CompletedLevel(0);  // level 4: beyond the count
    EXPECT_EQ(CountEvents("finish_game"), 1);
    EXPECT_EQ(core->RealLevel(), 5);
    // Every completion sends end_level, including the one beyond the level count, where
    // finish_game stays silent.
    EXPECT_EQ(CountEvents("end_level", "win", true), 3);
    EXPECT_EQ(CountLines(*log.operator->(), "Completed level !", LogSeverity::Info), 3);
}

TEST_F(CoreLevelTest, CompletedLevelResetsProgressThenHandsOverToTheGame) {
    Build();
    LoadToEnd();
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, 0.8f);
    core->CompletedLevel(7);
    EXPECT_EQ(core->LevelProgression(), 0.0f);
    // The level starts at 1, so one completion makes it 2.
    EXPECT_EQ(Stat(EnumGamestatTypeStd::Level).ValueCurrent(), 2.0f);
    EXPECT_EQ(game->calls.back(), "CompletedLevel");
}

// The second failure happens while the player is not playing: the death count stays at 1, but
// end_level is still sent, so there are two events for one death.
TEST_F(CoreLevelTest, AFailedLevelCountsADeathOnlyWhileThePlayerPlays) {
    Build();
    LoadToEnd();
    game->playing = true;
    core->FailedLevel();
    EXPECT_EQ(Stat(EnumGamestatTypeStd::Death).ValueCurrent(), 1.0f);
    game->playing = false;
    core->FailedLevel();
    EXPECT_EQ(Stat(EnumGamestatTypeStd::Death).ValueCurrent(), 1.0f);
    EXPECT_EQ(CountEvents("end_level", "win", false), 2);
    EXPECT_EQ(game->calls.back(), "FailedLevel");
}

// The displayed level is the remainder of the real level by the count: 7 by 3 gives 1, and 10 by
// 10 gives 0, not 10. A count of 0 skips the division and shows the real level, 7.
TEST_F(CoreLevelTest, DisplayedLevelWrapsAroundTheLevelCount) {
    struct Case {
        int count;
        int realLevel;
        int displayed;
    };
    Build();
    LoadToEnd();
    for (const Case c : {Case{3, 7, 1}, Case{0, 7, 7}, Case{10, 10, 0}, Case{10, 4, 4}}) {
        // Changed after loading, so the count has to be read from the game at each call and not
        // kept from the start-up.
        game->nbMaxLevel = c.count;
        InfoGamestat::SetNewValuePersistent(EnumGamestatTypeStd::Level, c.realLevel);
        EXPECT_EQ(core->RealLevel(), c.realLevel);
        EXPECT_EQ(core->DisplayedLevel(), c.displayed) << "count " << c.count << ", level " << c.realLevel;
    }
}

TEST_F(CoreLevelTest, ANewGameCountsItResetsProgressAndSendsTheStartLevelEvent) {
    Build();
    LoadToEnd();
    InfoGamestat::SetNewValuePersistent(EnumGamestatTypeStd::Level, 4);
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, 0.4f);
    const float progressPersistent = Stat(EnumGamestatTypeStd::LevelProgress).ValueCurrentPersistent();
    core->OnNewGame();
    // The new game continues over frames, so its effects are read only after two of them.
    engine.RunFrames(2);
    EXPECT_EQ(Stat(EnumGamestatTypeStd::NbGames).ValueCurrent(), 1.0f);  // reset to 0, then one more game
    // The start-up already counted one game, so the persistent total reaches 2 while the current
    // value starts over.
    EXPECT_EQ(Stat(EnumGamestatTypeStd::NbGames).ValueCurrentPersistent(), 2.0f);
    EXPECT_EQ(core->LevelProgression(), 0.0f);
    EXPECT_FLOAT_EQ(Stat(EnumGamestatTypeStd::LevelProgress).ValueCurrentPersistent(), progressPersistent);
    EXPECT_EQ(Events().back(), "start_level");
    // Both figures grow with the level: at level 4 they are 8 and 12, against 2 and 3 for level 1
    // at start-up.
    EXPECT_EQ(LastValueOf("start_level")["level_max_obstacle"], 8);
    EXPECT_EQ(LastValueOf("start_level")["level_max_bonus"], 12);
    EXPECT_EQ(game->calls.back(), "ctrn_NewGame");
}

TEST_F(CoreLevelTest, ANewGameResetsTheMilestonesOnlyOnceTheyAreSetUp) {
    Build();
    LoadToEnd();
    core->OnNewGame();  // an unconfigured manager is skipped: its Reset would throw
    engine.RunFrames(2);
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
    // Without a strategy, even a jump to half the level sends no milestone.
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, 0.5f);
    EXPECT_EQ(CountEvents("level_progress_change"), 0);
}

// 0.03 passes a first milestone and 0.04 passes none. The new game resets both the progress and
// the milestones, so reaching 0.03 again sends a second event; without the reset the count would
// stay at 1.
TEST_F(CoreLevelTest, ANewGameSendsTheSameMilestonesAgain) {
    Build([](RecordingGameManager& g, CoreData&) { g.setUpAdvancement = true; });
    LoadToEnd();
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, 0.03f);
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, 0.04f);  // below the next, 0.05
    EXPECT_EQ(CountEvents("level_progress_change"), 1);
    core->OnNewGame();
    engine.RunFrames(2);
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, 0.03f);
    EXPECT_EQ(CountEvents("level_progress_change"), 2);
}

TEST_F(CoreLevelTest, SetupAdvancementStrategyRefusesAnUnknownMetric) {
    Build();
    LoadToEnd();
    try {
        // The cast makes a value outside the named metrics, which must be refused with the
        // parameter's name as the whole message. Without an exception, FAIL ends the test.
        core->SetupAdvancementStrategy(static_cast<ScriptsCore::Tools::AdvancementMetric>(7), std::nullopt, 0);
        FAIL() << "an unknown metric was accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "metric");
    }
}

TEST_F(CoreLevelTest, ReloadEverythingRestartsFromTheLoadingSceneKeepingTheOptions) {
    int loaderBuilds = 0;
    // Scene 0 is what the restart loads; the counter shows that it was built exactly once.
    engine.RegisterScene(0, "Loader", [&](Platform::Scene&) { ++loaderBuilds; });
    Build();
    LoadToEnd();
    core->ReloadEverything();
    engine.Step();
    EXPECT_EQ(loaderBuilds, 1);
    // The core goes away with its scene, while the options remain the very same object, so
    // settings survive the restart.
    EXPECT_EQ(CoreGameManager::Instance(), nullptr);
    EXPECT_EQ(Options::Instance(), &options);
}

TEST_F(CoreLevelTest, ClearingThePreferencesDeletesEveryKeyThenRestarts) {
    int loaderBuilds = 0;
    engine.RegisterScene(0, "Loader", [&](Platform::Scene&) { ++loaderBuilds; });
    Build();
    LoadToEnd();
    prefs.SetInt("CoinLevel", 3);
    core->OnClearPreferences();
    // The keys are checked before the step, because the restart happens in it and the deletion
    // must already be complete.
    EXPECT_FALSE(prefs.HasKey("CoinLevel"));
    EXPECT_FALSE(prefs.HasKey("General_SaveVersion"));
    engine.Step();
    EXPECT_EQ(loaderBuilds, 1);
}

}  // namespace
}  // namespace Core::Testing
