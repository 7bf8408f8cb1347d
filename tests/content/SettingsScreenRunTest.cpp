// The settings screen in the real main scene, played by the bot: asked for while the level runs it
// opens over the game and pauses it; a tap on its close button closes it and the game goes on.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/Bot.h"
#include "content/Scenes.h"
#include "content/support/OfflineSceneRun.h"
#include "frame/CoreGameManager.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/net/Network.h"
#include "platform/physics/Physics.h"
#include "platform/render/CullingServer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEventSystem.h"
#include "ui/ButtonPress.h"
#include "ui/CanvasManager.h"
#include "ui/CoreSettingsScreenBehavior.h"
#include "ui/CoreUIManager.h"

namespace Content {
namespace {

using Core::CoreGameManager;
using Core::ScreenVisibilityState;

CoreGameManager* Core() { return CoreGameManager::Instance(); }
bool Running() { return Core() && Core()->IsGameRunning(); }
int Frame() { return static_cast<int>(Platform::Time::frameCount()); }

class SettingsScreenRunTest : public Testing::OfflineSceneRun, public ::testing::Test {
protected:
    SettingsScreenRunTest() {
        engine.SetInputSource(&bot);
        RegisterScenes(engine, {});
        engine.LoadScene(0);
    }

    LawnCrew::Bot bot{&taps};
};

TEST_F(SettingsScreenRunTest, ShowMenuSettingsOpensTheScreenWhileTheGameRunsAndItsCloseButtonClosesIt) {
    ASSERT_TRUE(StepUntil(Running, 600)) << "the bot never started the level";
    engine.RunFrames(30);  // well into the level
    ASSERT_TRUE(Running());
    Core::CoreUIManager& ui = *Core()->UIManager;
    Core::CoreSettingsScreenBehavior* screen = ui._settingsScreen.Get();
    ASSERT_NE(screen, nullptr) << "the main scene has no settings screen";

    ui.ShowMenuSettings();
    EXPECT_EQ(screen->GetVisibilityState(), ScreenVisibilityState::Displayed);
    EXPECT_TRUE(screen->Object().IsActiveInHierarchy());
    EXPECT_TRUE(ui.IsShowingPopUp());
    EXPECT_TRUE(Core()->IsPaused);
    // The screen stays up while the paused game goes on drawing frames.
    engine.RunFrames(30);
    EXPECT_EQ(screen->GetVisibilityState(), ScreenVisibilityState::Displayed);
    EXPECT_FALSE(Running());

    std::optional<Platform::Vec2> close = Core::PressPoint(screen->_closeButton.Get());
    ASSERT_TRUE(close.has_value()) << "the close button cannot be pressed";
    taps.TapAt(Frame() + 1, *close);
    engine.RunFrames(3);
    EXPECT_EQ(screen->GetVisibilityState(), ScreenVisibilityState::Hidden);
    EXPECT_FALSE(screen->Object().IsActiveInHierarchy());
    EXPECT_FALSE(ui.IsShowingPopUp());
    EXPECT_FALSE(Core()->IsPaused);
    EXPECT_TRUE(Running());
    EXPECT_EQ(log->Count(Platform::LogSeverity::Error), 0);
}

TEST_F(SettingsScreenRunTest, TheHudCogStillOpensTheCanvasPanel) {
    ASSERT_TRUE(StepUntil(Running, 600)) << "the bot never started the level";
    Core::CoreUIManager& ui = *Core()->UIManager;
    // Pressed from code: the bot's finger is on the joystick while the level runs.
    ui.butMenuSettings->Press();
    engine.RunFrames(3);
    EXPECT_TRUE(ui.CanvasManager->SettingsScreen->IsActiveInHierarchy());
    EXPECT_EQ(ui._settingsScreen->GetVisibilityState(), ScreenVisibilityState::Hidden);
    EXPECT_TRUE(Core()->IsPaused);
}

TEST_F(SettingsScreenRunTest, TheWipeButtonDeletesEverySavedPreferenceAndStartsAgainFromTheLoadingScene) {
    ASSERT_TRUE(StepUntil(Running, 600)) << "the bot never started the level";
    Core::CoreUIManager& ui = *Core()->UIManager;
    ui.ShowMenuSettings();
    engine.RunFrames(3);  // the bot lifts its steering finger once the game pauses
    prefs.SetInt("CoinLevel", 3);
    // By handle: the new manager may well take the old one's address.
    const Platform::Ref<CoreGameManager> before(Core());
    std::optional<Platform::Vec2> wipe = Core::PressPoint(ui._settingsScreen->_resetPreferencesButton.Get());
    ASSERT_TRUE(wipe.has_value()) << "the wipe button cannot be pressed";
    taps.TapAt(Frame() + 1, *wipe);
    // A new main scene with a new core manager, played again from the start.
    ASSERT_TRUE(StepUntil([&] { return Core() && !before.IsAlive() && Running(); }, 600));
    EXPECT_FALSE(prefs.HasKey("CoinLevel"));
    EXPECT_EQ(Core()->UIManager->_settingsScreen->GetVisibilityState(), ScreenVisibilityState::Hidden);
    EXPECT_EQ(log->Count(Platform::LogSeverity::Error), 0);
}

}  // namespace
}  // namespace Content
