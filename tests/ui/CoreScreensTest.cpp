// The screen controller: order of showing and hiding, pause calls, menu reports, the save one
// frame after the end screen, the settings screen's visibility and the blocking pop-ups.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/support/LogLines.h"
#include "input/InputManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "progression/TutorialManager.h"
#include "ui/BaseScreen.h"
#include "ui/CanvasManager.h"
#include "ui/CoreSettingsScreenBehavior.h"
#include "ui/CoreUIManager.h"
#include "ui/NotImplementedError.h"
#include "ui/support/ScreensFixture.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;
using Strings = std::vector<std::string>;

class CoreScreensTest : public ScreensFixture {
protected:
    bool AnimatorBool(const char* name) const { return Canvas().Object().Get<Platform::Animator>()->GetBool(name); }
    // Counts the recorded calls by their text since the game was created. Start-up makes such
    // calls too, so tests compare the count before and after.
    int Pauses(bool paused) const {
        const std::string call = paused ? "TogglePause True" : "TogglePause False";
        return static_cast<int>(std::count(game->calls.begin(), game->calls.end(), call));
    }
    // Looks for the key of the Level gamestat, not its value. Once a save has been written this
    // stays true, so it shows the first save but not a later one.
    bool Saved() const { return prefs.HasKey(Stat(EnumGamestatTypeStd::Level).KeySaveValueCurrentPersistent()); }
    InfoGamestat& Stat(EnumGamestatTypeStd type) const { return core->CoreData->getInfoGamestat(type); }
    // Takes a test from the start screen to a running game. The click on play alone is not enough:
    // the hint it brings up keeps the game paused until the tap, and a frame passes between the
    // two.
    void Play() {
        Ui().OnClickPlay_TitleScreen();
        engine.Step();
        Tap({100, 600});  // the first touch puts the how-to-play hint away and resumes the game
    }
};

TEST_F(CoreScreensTest, TheStartScreenShowsOnceAndPlayHidesIt) {
    StartUp();
    CoreUIManager& ui = Ui();
    ASSERT_TRUE(ui.IsShowingStartScreen());
    EXPECT_TRUE(AnimatorBool(CanvasManager::kParamShowScreenPlay));
    EXPECT_FALSE(ui.ShowStartScreen());  // already shown: no second report, no second call
    EXPECT_EQ(MenuEvents(), (Strings{"enter_menu core_start_screen"}));
    EXPECT_EQ(gameUi->Count("ShowStartScreen"), 1);
    // The line is logged on each call, also on the one that was turned down, so 2 is right here
    // although the screen was shown once.
    EXPECT_EQ(CountLines(log.Sink(), "--show start screen", LogSeverity::Info), 2);

    // Paused and flagged by hand, so that the checks after play can see both undone; without this
    // they could pass with nothing having happened.
    core->TogglePause(true, false);
    core->InputManager->SetWasClickReleasedAfterStart(true);
    // Remembers where the log stands, so that pause lines from start-up and from the call above
    // are left out.
    const size_t linesBeforePlay = log.Sink().entries.size();
    ui.OnClickPlay_TitleScreen();
    EXPECT_FALSE(ui.IsShowingStartScreen());
    // Hiding the start screen resumes the game; the how-to-play hint that follows pauses it
    // again through the tutorial manager, until the first touch.
    Strings pauses;
    for (size_t i = linesBeforePlay; i < log.Sink().entries.size(); ++i)
        if (log.Sink().entries[i].line.starts_with("-------------Pause to :")) pauses.push_back(log.Sink().entries[i].line);
    // The order is the point: if the resume came after the hint's pause, the game would run behind
    // the hint.
    EXPECT_EQ(pauses, (Strings{"-------------Pause to :False", "-------------Pause to :True"}));
    EXPECT_TRUE(core->IsPaused);
    EXPECT_TRUE(core->TutoManager->IsShowingTutorialPopup);
    EXPECT_FALSE(core->InputManager->WasClickReleasedAfterStart());  // the touch on play is not a game input
    EXPECT_EQ(MenuEvents(), (Strings{"enter_menu core_start_screen", "exit_menu core_start_screen"}));
    EXPECT_EQ(gameUi->Count("OnClickPlay_TitleScreen"), 1);
    EXPECT_FALSE(AnimatorBool(CanvasManager::kParamShowScreenPlay));
    // The header takes the place of the start screen in the same call.
    EXPECT_TRUE(AnimatorBool(CanvasManager::kParamShowHeader));
    EXPECT_TRUE(HasLine(log.Sink(), "--hide start screen", LogSeverity::Info));
}

TEST_F(CoreScreensTest, PlayWithoutAStartScreenOnlyLogs) {
    StartUp();
    Play();
    // Play has already resumed the game, so the comparison is with the count at this moment, not
    // with 0.
    const int pausesBefore = Pauses(false);
    Ui().OnClickPlay_TitleScreen();
    EXPECT_EQ(CountLines(log.Sink(), "--click play", LogSeverity::Info), 2);
    // One hide line against two clicks: the second click stops after its own log line.
    EXPECT_EQ(CountLines(log.Sink(), "--hide start screen", LogSeverity::Info), 1);
    // The enter and exit reports of the one start screen; a click without a screen reports
    // nothing.
    EXPECT_EQ(MenuEvents().size(), 2u);
    EXPECT_EQ(Pauses(false), pausesBefore);
    EXPECT_EQ(gameUi->Count("OnClickPlay_TitleScreen"), 1);
}

TEST_F(CoreScreensTest, TheEndScreenPausesAndSavesOneFrameLater) {
    StartUp();
    Play();
    CoreUIManager& ui = Ui();
    ui.ShowDeathScreen(true);
    EXPECT_TRUE(ui.IsShowingDeathScreen());
    EXPECT_TRUE(core->IsPaused);
    // The pause has to be the latest call the game has received, not just one somewhere in the
    // list.
    EXPECT_EQ(game->calls.back(), "TogglePause True");
    EXPECT_TRUE(AnimatorBool(CanvasManager::kParamShowScreenEnd));
    EXPECT_FALSE(AnimatorBool(CanvasManager::kParamShowHeader));
    EXPECT_EQ(MenuEvents().back(), "enter_menu core_end_screen");
    ui.ShowDeathScreen(true);  // already shown
    EXPECT_EQ(CountLines(log.Sink(), "--show death screen", LogSeverity::Info), 1);
    // Nothing is saved inside the call itself; the save waits for the next frame.
    EXPECT_FALSE(Saved());
    EXPECT_FALSE(HasLine(log.Sink(), "--death screen coroutine", LogSeverity::Info));

    engine.Step();
    EXPECT_TRUE(Saved());
    EXPECT_EQ(CountLines(log.Sink(), "--death screen coroutine", LogSeverity::Info), 1);

    ui.HideDeathScreen();
    EXPECT_FALSE(ui.IsShowingDeathScreen());
    EXPECT_TRUE(core->IsPaused);  // what follows the end screen is the game's business
    EXPECT_EQ(gameUi->Count("HideDeathScreen"), 1);
    EXPECT_EQ(MenuEvents().back(), "exit_menu core_end_screen");
    EXPECT_FALSE(AnimatorBool(CanvasManager::kParamShowScreenEnd));
    // Goes no further than its log line, which explains why the count below is 2 while the game
    // was told once.
    ui.HideDeathScreen();  // not shown any more
    EXPECT_EQ(gameUi->Count("HideDeathScreen"), 1);
    EXPECT_EQ(CountLines(log.Sink(), "hide death screen", LogSeverity::Info), 2);
}

TEST_F(CoreScreensTest, AnEndScreenClosedWithinItsFrameWritesNoSave) {
    StartUp();
    Play();
    Ui().ShowDeathScreen(false);
    // Closing in the same frame has to cancel the waiting save. Its enter and exit reports are
    // still sent.
    Ui().HideDeathScreen();
    // More than the one frame the save would have needed, so a merely delayed one would show up
    // too.
    engine.RunFrames(3);
    EXPECT_EQ(MenuEvents(), (Strings{"enter_menu core_start_screen", "exit_menu core_start_screen", "enter_menu core_end_screen",
                                     "exit_menu core_end_screen"}));
    EXPECT_FALSE(Saved());
    EXPECT_FALSE(HasLine(log.Sink(), "--death screen coroutine", LogSeverity::Info));
}

TEST_F(CoreScreensTest, AnEndScreenWhileThePlayerIsNotPlayingStartsANewGameInstead) {
    StartUp();
    Play();
    const auto newGames = [&] { return std::count(game->calls.begin(), game->calls.end(), "ctrn_NewGame"); };
    // Start-up already begins a game, so the test looks for one more than this.
    const auto before = newGames();
    game->playing = false;
    // Set by hand so that the new game can be seen to clear it.
    core->InputManager->SetWasClickReleasedAfterStart(true);
    Ui().ShowDeathScreen(true);
    EXPECT_FALSE(Ui().IsShowingDeathScreen());
    EXPECT_FALSE(core->InputManager->WasClickReleasedAfterStart());
    EXPECT_EQ(newGames(), before + 1);
    const Strings menus = MenuEvents();
    // The end screen must leave no trace at all: no report, no log line and no state.
    EXPECT_EQ(std::count(menus.begin(), menus.end(), "enter_menu core_end_screen"), 0);
    EXPECT_FALSE(HasLine(log.Sink(), "--show death screen", LogSeverity::Info));
}

TEST_F(CoreScreensTest, WithoutStartAndEndPanelsTheScreensLastNoTime) {
    // The panels are taken away before loading ends, because the first start screen is shown while
    // loading.
    BuildScreens([](CanvasManager& canvas) {
        canvas.StartObjectSpawned = nullptr;
        canvas.EndObjectSpawned = nullptr;
    });
    // The answer the game gives when the start screen is shown; ShowStartScreen is expected to
    // pass it on below.
    gameUi->startAnswer = false;
    LoadToEnd();
    // The new game's start screen passed straight to play.
    EXPECT_FALSE(Ui().IsShowingStartScreen());
    EXPECT_EQ(gameUi->Count("OnClickPlay_TitleScreen"), 1);
    EXPECT_TRUE(AnimatorBool(CanvasManager::kParamShowHeader));
    EXPECT_FALSE(Ui().ShowStartScreen());  // the game's answer, although play followed at once
    // The second pass straight to play: one from loading, one from the call above.
    EXPECT_EQ(gameUi->Count("OnClickPlay_TitleScreen"), 2);

    // With no panel to wait for, the end screen opens and closes within the call, so neither the
    // pause nor the save belonging to a shown end screen may follow.
    const int pauses = Pauses(true);
    Ui().ShowDeathScreen(true);
    EXPECT_FALSE(Ui().IsShowingDeathScreen());
    EXPECT_EQ(gameUi->Count("HideDeathScreen"), 1);
    EXPECT_EQ(Pauses(true), pauses);
    engine.RunFrames(2);
    EXPECT_FALSE(Saved());
    const Strings menus = MenuEvents();
    ASSERT_GE(menus.size(), 2u);
    // Compares the last two reports alone, as the start screens above have sent their own.
    EXPECT_EQ(Strings(menus.end() - 2, menus.end()), (Strings{"enter_menu core_end_screen", "exit_menu core_end_screen"}));
}

// ---- Settings screen --------------------------------------------------------------------

class SettingsScreenTest : public CoreScreensTest {
protected:
    // The settings screen the core screens build, initialised by the controller at start-up.
    void StartWithSettingsScreen() {
        BuildScreens();
        LoadToEnd();
        // Comes before the check below, since the game does not count as running while the start
        // screen or the hint is up.
        Play();
        ASSERT_TRUE(core->IsGameRunning()) << core->StoppedAt;
        settings = Ui()._settingsScreen.Get();
        ASSERT_NE(settings, nullptr);
        ASSERT_TRUE(settings->IsInit());
    }
    // Null until StartWithSettingsScreen has run; the core screens own the object.
    CoreSettingsScreenBehavior* settings = nullptr;
};

TEST_F(SettingsScreenTest, EachVisibilityStepSetsThePopUpFlagAndThePause) {
    StartWithSettingsScreen();
    struct Step {
        ScreenVisibilityState state;
        bool popUp;
        const char* pauseCall;  // none when the step leaves the pause alone
    };
    // The pause changes at the first and the last step alone: the game stops as the screen begins
    // to appear and goes on once it is fully gone, while the pop-up flag already drops when hiding
    // begins.
    const std::vector<Step> steps = {
        {ScreenVisibilityState::Displaying, true, "TogglePause True"},
        {ScreenVisibilityState::Displayed, true, nullptr},
        {ScreenVisibilityState::Hiding, false, nullptr},
        {ScreenVisibilityState::Hidden, false, "TogglePause False"},
    };
    for (const Step& s : steps) {
        // Taken anew for each step, so that a step must add exactly one call or none, not just the
        // right one among others.
        const size_t calls = game->calls.size();
        // Raises the event directly, without showing or hiding the screen, so that each step is
        // judged by the controller's reaction alone.
        settings->ScreenVisibilityChanged.Invoke(s.state);
        EXPECT_EQ(Ui().IsShowingPopUp(), s.popUp) << static_cast<int>(s.state);
        if (s.pauseCall) {
            ASSERT_EQ(game->calls.size(), calls + 1) << static_cast<int>(s.state);
            EXPECT_EQ(game->calls.back(), s.pauseCall);
        } else {
            EXPECT_EQ(game->calls.size(), calls) << static_cast<int>(s.state);
        }
    }
    // Brings the flag back to true, so that the last check can show that a refused state leaves it
    // as it was.
    settings->ScreenVisibilityChanged.Invoke(ScreenVisibilityState::Displayed);
    try {
        // 7 lies outside the four states, and the cast is needed to get it past the type.
        settings->ScreenVisibilityChanged.Invoke(static_cast<ScreenVisibilityState>(7));
        ADD_FAILURE() << "an unknown state was taken";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "visibilityState");
    }
    EXPECT_TRUE(Ui().IsShowingPopUp());
}

TEST_F(SettingsScreenTest, TheSettingsScreenOpensOnlyWhileTheGameRuns) {
    StartWithSettingsScreen();
    Ui().ShowMenuSettings();
    EXPECT_EQ(settings->GetVisibilityState(), ScreenVisibilityState::Displayed);
    EXPECT_TRUE(Ui().IsShowingPopUp());
    EXPECT_TRUE(core->IsPaused);
    // Hiding also resumes the game, as the Hidden step toggles the pause off.
    Ui().HideMenuSettings();
    EXPECT_EQ(settings->GetVisibilityState(), ScreenVisibilityState::Hidden);
    EXPECT_FALSE(Ui().IsShowingPopUp());
    EXPECT_FALSE(core->IsPaused);

    Ui().ShowStartScreen();  // the game stops running
    // Must be ignored without raising a state, or the pop-up flag would be set.
    Ui().ShowMenuSettings();
    EXPECT_EQ(settings->GetVisibilityState(), ScreenVisibilityState::Hidden);
    EXPECT_FALSE(Ui().IsShowingPopUp());
}

TEST_F(SettingsScreenTest, HelpActsOnlyWhileAPopUpShows) {
    StartWithSettingsScreen();
    Ui().ShowMenuSettings();
    Ui().HidePopUpValidateAfterTryRate();  // clears the flag, leaves the settings screen up
    ASSERT_FALSE(Ui().IsShowingPopUp());
    // The screen is still up but the flag is clear, and help goes by the flag, so nothing is
    // hidden.
    Ui().OnClickHelp();
    EXPECT_EQ(settings->GetVisibilityState(), ScreenVisibilityState::Displayed);

    // Needed before showing again: a screen that is already displayed raises no state, so the flag
    // would stay clear, and the game has to be resumed for the settings to open.
    settings->HideScreen();
    Ui().ShowMenuSettings();
    ASSERT_TRUE(Ui().IsShowingPopUp());
    Ui().OnClickHelp();
    EXPECT_EQ(settings->GetVisibilityState(), ScreenVisibilityState::Hidden);
    EXPECT_FALSE(Ui().IsShowingPopUp());
}

TEST_F(SettingsScreenTest, EachPopUpSwitchesItsObjectTheFlagAndThePause) {
    StartWithSettingsScreen();
    CoreUIManager& ui = Ui();
    // Rate-my-app pauses without claiming a pop-up: the game stays paused until something resumes it.
    ui.ShowRateMyApp();
    EXPECT_TRUE(core->IsPaused);
    EXPECT_FALSE(ui.IsShowingPopUp());
    EXPECT_FALSE(core->IsGameRunning());
    // Resumes by hand, since the rows below are meant to start from a running game.
    core->TogglePause(false, false);

    struct Row {
        const char* name;
        // Operation and object are pointers to members, so one loop can drive all the pop-ups on
        // the same controller.
        void (CoreUIManager::*operation)();
        Platform::Ref<Platform::SceneObject> CoreUIManager::*object;  // none: no object of its own
        bool shown;
        bool popUp;
        bool paused;
        bool settingsHidden;
    };
    // Each row starts with the settings screen up, so with the flag set and the game paused. A
    // false in those columns therefore means that the operation cleared it, and a true that it was
    // kept or set again.
    const std::vector<Row> rows = {
        {"ShowPopUpWaiting", &CoreUIManager::ShowPopUpWaiting, &CoreUIManager::objPopUpWaiting, true, true, true, false},
        {"HidePopUpWaiting", &CoreUIManager::HidePopUpWaiting, &CoreUIManager::objPopUpWaiting, false, false, false, true},
        {"ShowPopUpFailed", &CoreUIManager::ShowPopUpFailed, &CoreUIManager::objPopUpFailed, true, true, true, false},
        {"HidePopUpFailed", &CoreUIManager::HidePopUpFailed, &CoreUIManager::objPopUpFailed, false, false, false, true},
        {"ShowRateMyApp", &CoreUIManager::ShowRateMyApp, nullptr, false, false, true, true},
        {"ShowPopUpValidateAfterTryRate", &CoreUIManager::ShowPopUpValidateAfterTryRate, &CoreUIManager::objPopUpValidate, true,
         true, true, false},
        {"HidePopUpValidateAfterTryRate", &CoreUIManager::HidePopUpValidateAfterTryRate, &CoreUIManager::objPopUpValidate, false,
         false, false, false},
    };
    for (const Row& r : rows) {
        // From the settings screen shown over a running game, every pop-up object in its other state.
        settings->DisplayScreen();
        // Puts the object in the opposite state first; otherwise an operation that does nothing
        // could pass.
        if (r.object) (ui.*r.object)->SetActive(!r.shown);
        (ui.*r.operation)();
        if (r.object) EXPECT_EQ((ui.*r.object)->IsActiveSelf(), r.shown) << r.name;
        EXPECT_EQ(ui.IsShowingPopUp(), r.popUp) << r.name;
        EXPECT_EQ(core->IsPaused, r.paused) << r.name;
        EXPECT_EQ(settings->GetVisibilityState() == ScreenVisibilityState::Hidden, r.settingsHidden) << r.name;
        // Undoes what the row left behind. Hiding the screen resumes the game just when it was
        // still up, so after ShowRateMyApp the pause has to be lifted separately below.
        settings->HideScreen();
        if (r.object) (ui.*r.object)->SetActive(false);
        core->TogglePause(false, false);
    }
}

// ---- The rest of the contract -----------------------------------------------------------

TEST_F(CoreScreensTest, RetiredOperationsFailWithTheirMessage) {
    StartUp();
    // The messages are compared letter by letter, so their spelling here has to stay the same as
    // in the controller.
    const std::vector<std::pair<std::function<void()>, std::string>> retired = {
        {[&] { Ui().ShowStatsScreenFromOptions(); }, "Deprectated function"},
        {[&] { Ui().OnClick_HideStatsScreen(); }, "Deprectated function"},
        {[&] { Ui().UpdateInGameUIVisibility(); }, "Deprectated function, implement again in new system ?"},
    };
    for (const auto& [call, message] : retired) {
        // Catches this one type; a different exception would leave the loop and fail the test.
        try {
            call();
            ADD_FAILURE() << message << ": no failure";
        } catch (const NotImplementedError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
    EXPECT_EQ(CoreUIManager::kMsgDeprecatedVisibility, std::string("Deprectated function, implement again in new system ?"));
}

TEST_F(CoreScreensTest, AReleaseBuildHidesTheDeveloperTextsAtReset) {
    StartUp();
    // The development build comes first, so that the release round has to hide texts that were
    // visible a moment ago.
    for (const bool release : {false, true}) {
        // Changed after start-up, so this also shows that the option is read at Reset and not
        // remembered from loading.
        options.isRelease = release;
        Ui().Reset();
        for (Platform::Text* t : {Ui().txtFPS.Get(), Ui().txtMemory.Get(), Ui().txtDebug.Get()}) {
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->Object().IsActiveSelf(), !release) << t->Object().Name();
        }
    }
    // Put back so that the rest of the fixture does not go on as a release build.
    options.isRelease = false;
}

TEST_F(CoreScreensTest, TheGameScreenManagerIsInitializedResetAndToldOfNotifications) {
    StartUp();
    // Init is expected exactly once, while the number of resets depends on how many games start-up
    // begins, hence just a lower bound.
    EXPECT_EQ(gameUi->Count("Init"), 1);
    EXPECT_GE(gameUi->Count("Reset"), 1);  // every new game
    Ui().OnToggleNotificationTop(true);
    // The recorder writes the flag as text, so the argument is checked together with the name.
    EXPECT_EQ(gameUi->calls.back(), "OnToggleNotificationTop True");
    // The labels took their texts from the registry (the fixture's texts are "en" + kind).
    EXPECT_EQ(TextOf(*Canvas().StartObjectSpawned, 0),
              "en" + std::to_string(static_cast<int>(EnumTextType::ScreenStartGame_Title)));
}

}  // namespace
}  // namespace Core::Testing
