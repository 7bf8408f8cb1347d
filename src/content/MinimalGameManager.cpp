/*
 * Runs the game without any player input, as a cycle. The start screen shows for a set time, then
 * play begins and the level's progress fills with time. The completed level brings up the end
 * screen, and hiding that asks for a new game. The UI manager's two methods pass these screen
 * changes back to the game manager.
 */
#include "content/MinimalGameManager.h"

#include "content/MinimalCameraManager.h"
#include "content/MinimalGameData.h"
#include "content/MinimalUIManager.h"
#include "data/InfoGamestat.h"
#include "frame/CoreGameManager.h"
#include "platform/time/Time.h"
#include "ui/CoreUIManager.h"

namespace CustomGame {

using Core::EnumGamestatTypeStd;

Core::BaseData* MinimalGameManager::GetDatas() { return data.Get(); }
Core::BaseUIManager* MinimalGameManager::GetUIManager() { return ui.Get(); }
Core::BaseCameraManager* MinimalGameManager::GetCameraManager() { return camera.Get(); }

Platform::Routine MinimalGameManager::ctrn_NewGame() {
    GameCore()->GameMode = kGameMode;
    _timer = 0;
    GameCore()->UIManager->ShowStartScreen();
    co_await Platform::NextFrame();
}

void MinimalGameManager::DoUpdate() {
    Core::CoreGameManager& core = *GameCore();
    Core::CoreUIManager& screens = *core.UIManager;
    const float dt = Platform::Time::frameDelta();
    if (screens.IsShowingStartScreen()) {
        // Both screens count on the same timer, so it is cleared as it fires; otherwise the next
        // screen would be cut short.
        if ((_timer += dt) >= secondsBeforePlay) {
            _timer = 0;
            screens.OnClickPlay_TitleScreen();
        }
        return;
    }
    if (screens.IsShowingDeathScreen()) {
        if ((_timer += dt) >= secondsOnEndScreen) {
            _timer = 0;
            screens.HideDeathScreen();
        }
        return;
    }
    if (!core.IsGameRunning()) return;
    // Each frame adds its share of the level: with secondsPerLevel at 10, a frame of 0.02 s adds
    // 0.002.
    const float progress = core.LevelProgression() + dt / secondsPerLevel;
    if (progress < 1) {
        Core::InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, progress);
        return;
    }
    // The last step may overshoot, so exactly 1 is stored before the level is reported complete.
    Core::InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, 1);
    core.CompletedLevel(core.RealLevel());
}

void MinimalGameManager::CompletedLevel() { GameCore()->UIManager->ShowDeathScreen(true); }

void MinimalUIManager::OnClickPlay_TitleScreen() { _game->OnRealGameStarts(); }

void MinimalUIManager::HideDeathScreen() { _game->OnNewGame(); }

}  // namespace CustomGame
