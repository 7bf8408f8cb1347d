// IsGameRunning and pause.
#include <gtest/gtest.h>

#include <functional>

#include "frame/SceneLoader.h"
#include "frame/support/CoreSceneFixture.h"
#include "frame/support/LogLines.h"
#include "platform/time/Time.h"
#include "ui/CoreUIManager.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;
using Platform::Time;

// Covers the verdict of IsGameRunning, the reason it leaves in StoppedAt, and the two kinds of
// pause: a mere flag, or one that also stops the clock, chosen by the second argument of
// TogglePause.
class CoreRunningTest : public CoreSceneFixture {};

TEST_F(CoreRunningTest, BeforeLoadingEndsTheGameIsNotRunning) {
    Build();
    // Three frames are too few for the load to finish, so loading is the reason given.
    engine.RunFrames(3);
    EXPECT_FALSE(core->IsGameRunning());
    EXPECT_EQ(core->StoppedAt, "game loading");
}

TEST_F(CoreRunningTest, EachReasonIsReportedInItsOrder) {
    Build();
    LoadToEnd();
    CoreUIManager& ui = *core->UIManager;
    // Every blocker at once, then lifted one by one: each time the next reason in order shows.
    core->TogglePause(true, false);
    Platform::SceneObject& sceneLoader = Platform::SceneObject::Create("SceneLoader");
    sceneLoader.AddComponent<SceneLoader>();
    engine.Step();  // its first frame publishes it and starts the scene sequence
    ui.ShowPopUpWaiting();
    ui.ShowStartScreen();
    ui.ShowDeathScreen(true);
    game->running = false;

    struct Step {
        const char* reason;
        std::function<void()> lift;
    };
    // The rows must follow the order in which the reasons are checked, because an earlier reason
    // hides the later ones. Each lift removes its own blocker and so uncovers the next row's.
    const std::vector<Step> steps = {
        {"game paused or tuto", [&] { core->TogglePause(false, false); }},
        {"instance null or loading",
         [&] {
             Platform::Destroy(sceneLoader);
             engine.Step();
         }},
        {"showing popup", [&] { ui.HidePopUpWaiting(); }},
        {"showing start screen", [&] { ui.OnClickPlay_TitleScreen(); }},
        {"showing end screen",
         [&] {
             ui.HideDeathScreen();
             // Clears the pause flag again, since a pause would come first in the order and hide
             // the last reason.
             core->TogglePause(false, false);
         }},
        {"game not running", [&] { game->running = true; }},
    };
    for (const Step& s : steps) {
        EXPECT_FALSE(core->IsGameRunning()) << s.reason;
        // Read after the question has been put, as the reason belongs to the latest IsGameRunning
        // call.
        EXPECT_EQ(core->StoppedAt, s.reason);
        s.lift();
    }
    EXPECT_TRUE(core->IsGameRunning());
    EXPECT_EQ(core->StoppedAt, "game running !");
}

// With a false second argument the time scale stays at 1, yet the played time stands still for
// five frames, because it grows only while the game runs.
TEST_F(CoreRunningTest, APauseIsAFlagThatLeavesTheClockRunning) {
    Build();
    LoadToEnd();
    core->TogglePause(true, false);
    EXPECT_TRUE(core->IsPaused);
    EXPECT_EQ(Time::scale(), 1.0f);
    EXPECT_TRUE(HasLine(*log.operator->(), "-------------Pause to :True", LogSeverity::Info));
    EXPECT_EQ(game->calls.back(), "TogglePause True");
    const float played = core->TimeThisGame();
    engine.RunFrames(5);
    EXPECT_EQ(core->TimeThisGame(), played);  // not running: no time played
    core->TogglePause(false, false);
    engine.RunFrames(5);
    EXPECT_GT(core->TimeThisGame(), played);
}

// Scale and fixed step are both set to unusual values first, so getting 0.5 and 0.01 back shows
// that they were saved and not reset to defaults.
TEST_F(CoreRunningTest, ATimeStoppingPauseSavesAndRestoresScaleAndFixedStep) {
    Build();
    LoadToEnd();
    Time::SetScale(0.5f);
    Time::SetFixedStep(0.01f);
    core->TogglePause(true, true);
    EXPECT_EQ(Time::scale(), 0.0f);
    EXPECT_EQ(Time::fixedStep(), 0.0f);
    core->TogglePause(false, true);
    EXPECT_EQ(Time::scale(), 0.5f);
    EXPECT_EQ(Time::fixedStep(), 0.01f);
}

// No pause came before, so there is nothing saved to restore; the resume must not overwrite the
// current 0.7.
TEST_F(CoreRunningTest, ResumingRightAfterConstructionLeavesTheTimeScaleAlone) {
    Build();
    Time::SetScale(0.7f);
    core->TogglePause(false, true);
    EXPECT_EQ(Time::scale(), 0.7f);
    EXPECT_FALSE(core->IsPaused);
}

// One saved value is kept, not a stack: the second pause reads the scale when it is already 0 and
// stores that over the first, so a single resume brings back 0.
TEST_F(CoreRunningTest, TwoTimeStoppingPausesInARowSaveTheZeroes) {
    Build();
    LoadToEnd();
    core->TogglePause(true, true);
    core->TogglePause(true, true);
    core->TogglePause(false, true);
    EXPECT_EQ(Time::scale(), 0.0f);
}

TEST_F(CoreRunningTest, RealGameStartUnpausesThenTellsTheGame) {
    Build();
    LoadToEnd();
    core->TogglePause(true, false);
    core->OnRealGameStarts();
    EXPECT_FALSE(core->IsPaused);
    EXPECT_TRUE(HasLine(*log.operator->(), "Real game starts here", LogSeverity::Info));
    // Takes the last two calls to check their order. The start-up has already recorded calls, so
    // stepping back by two stays inside the list.
    const std::vector<std::string> tail(game->calls.end() - 2, game->calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"TogglePause False", "OnRealGameStarts"}));
}

}  // namespace
}  // namespace Core::Testing
