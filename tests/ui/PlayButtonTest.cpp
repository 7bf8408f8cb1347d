// The screens' buttons pressed through scripted pointer input on their rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "input/InputManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"
#include "ui/ButtonPress.h"
#include "ui/CanvasManager.h"
#include "ui/CoreUIManager.h"
#include "ui/support/ScreensFixture.h"

namespace Core::Testing {
namespace {

using Strings = std::vector<std::string>;

class PlayButtonTest : public ScreensFixture {};

TEST_F(PlayButtonTest, PressingPlayOnItsRectangleStartsTheGame) {
    StartUp();
    const Platform::Vec2 play = WaitPressable(screens.playButton);
    Tap({play.x, play.y + 400});  // off the button: the start screen stays
    EXPECT_TRUE(Ui().IsShowingStartScreen());
    Tap(play);
    EXPECT_FALSE(Ui().IsShowingStartScreen());
    EXPECT_EQ(gameUi->Count("OnClickPlay_TitleScreen"), 1);
    // Fading out, the button takes no second press.
    EXPECT_FALSE(PressPoint(screens.playButton.Get()));
    // The how-to-play hint holds the game until the first touch anywhere.
    EXPECT_FALSE(core->IsGameRunning());
    EXPECT_EQ(core->StoppedAt, "game paused or tuto");
    Tap({100, 600});
    EXPECT_TRUE(core->IsGameRunning()) << core->StoppedAt;
}

TEST_F(PlayButtonTest, PressingContinueClosesTheEndScreen) {
    StartUp();
    Tap(WaitPressable(screens.playButton));
    Ui().ShowDeathScreen(true);
    Tap(WaitPressable(screens.continueButton));
    EXPECT_FALSE(Ui().IsShowingDeathScreen());
    EXPECT_EQ(gameUi->Count("HideDeathScreen"), 1);
}

TEST_F(PlayButtonTest, TheSettingsButtonOpensThePanelThatCoversTheGame) {
    StartUp();
    Tap(WaitPressable(screens.playButton));
    // Pressing it does not count as steering.
    const auto& notPlayable = core->InputManager->allUIRect;
    const Platform::UiRect* settingsRect = screens.settingsButton->Object().Get<Platform::UiRect>();
    EXPECT_TRUE(std::any_of(notPlayable.begin(), notPlayable.end(), [&](const auto& r) { return r.Get() == settingsRect; }));
    Tap(WaitPressable(screens.settingsButton, 30));
    Platform::SceneObject& panel = *Canvas().SettingsScreen;
    EXPECT_TRUE(panel.IsActiveSelf());
    EXPECT_TRUE(core->IsPaused);
    // Covered by the panel, the button cannot be reached.
    EXPECT_FALSE(PressPoint(screens.settingsButton.Get()));
    Platform::Button* close = panel.FindChild("Window/CloseButton")->Get<Platform::Button>();
    Tap(WaitPressable(close));
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_FALSE(core->IsPaused);
    const Strings menus = MenuEvents();
    ASSERT_GE(menus.size(), 2u);
    EXPECT_EQ(Strings(menus.end() - 2, menus.end()), (Strings{"enter_menu settings", "exit_menu settings"}));
}

}  // namespace
}  // namespace Core::Testing
