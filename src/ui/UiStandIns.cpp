// The stand-in screen managers' operations.
#include "data/CoreData.h"
#include "frame/BaseGameManager.h"
#include "frame/CoreGameManager.h"
#include "platform/log/Log.h"
#include "ui/BaseUIManager.h"
#include "ui/CoreUIManager.h"
#include "ui/TransitionManager.h"

namespace Core {

using Platform::Log;

// Null until Init has stored the game, and also when the game has no specific manager; the callers
// test for it before forwarding.
BaseUIManager* CoreUIManager::uiManagerSpecific() const { return _game ? _game->uiManagerSpecific() : nullptr; }

void CoreUIManager::Init(CoreGameManager& game_) {
    // Stored first, because uiManagerSpecific() below reads it.
    _game = &game_;
    _isShowingPopUp = false;
    Log::Info("[CoreUIManager] Init");
    if (BaseUIManager* ui = uiManagerSpecific()) ui->Init(game_);
}

void CoreUIManager::Reset() {
    Log::Info("[CoreUIManager] Reset");
    if (BaseUIManager* ui = uiManagerSpecific()) ui->Reset();
}

void CoreUIManager::DoUpdate() {
    if (BaseUIManager* ui = uiManagerSpecific()) ui->DoUpdate();
}

bool CoreUIManager::ShowStartScreen() {
    Log::Info("[CoreUIManager] ShowStartScreen");
    // False tells the caller that the start screen was already up. Otherwise the specific
    // manager's answer is returned, or true when there is none.
    if (_isShowingStartScreen) return false;
    _isShowingStartScreen = true;
    BaseUIManager* ui = uiManagerSpecific();
    return ui ? ui->ShowStartScreen() : true;
}

void CoreUIManager::OnClickPlay_TitleScreen() {
    Log::Info("[CoreUIManager] OnClickPlay_TitleScreen");
    // Ignores a press without a start screen, so a second press neither unpauses nor reaches the
    // specific manager again.
    if (!_isShowingStartScreen) return;
    _isShowingStartScreen = false;
    _game->TogglePause(false, false);
    if (BaseUIManager* ui = uiManagerSpecific()) ui->OnClickPlay_TitleScreen();
}

void CoreUIManager::ShowDeathScreen(bool isSuccess) {
    Log::Info(std::string("[CoreUIManager] ShowDeathScreen ") + (isSuccess ? "True" : "False"));
    BaseGameManager* specific = _game->GameManagerSpecific.Get();
    // When the specific manager says that nobody is playing, a new game starts at once, with no
    // screen, pause or save.
    if (specific && !specific->IsPlayerPlaying()) {
        _game->OnNewGame();
        return;
    }
    if (_isShowingDeathScreen) return;
    _isShowingDeathScreen = true;
    _game->TogglePause(true, false);
    // The save is left to a routine that runs on the next frame, after the game has been paused.
    StartRoutine(crtn_AfterDeathScreenShown());
}

Platform::Routine CoreUIManager::crtn_AfterDeathScreenShown() {
    co_await Platform::NextFrame();
    // If the screen was hidden during the frame waited for, the save is skipped.
    if (!_isShowingDeathScreen) co_return;
    if (CoreData* data = _game->CoreData.Get()) data->SaveAllToLocalSave();
}

void CoreUIManager::HideDeathScreen() {
    Log::Info("[CoreUIManager] HideDeathScreen");
    // Forwards to the specific manager only when a death screen was up, so repeated calls have no
    // effect.
    if (!_isShowingDeathScreen) return;
    _isShowingDeathScreen = false;
    if (BaseUIManager* ui = uiManagerSpecific()) ui->HideDeathScreen();
}

void CoreUIManager::ShowPopUpWaiting() {
    Log::Info("[CoreUIManager] ShowPopUpWaiting");
    _isShowingPopUp = true;
    _game->TogglePause(true, false);
}

void CoreUIManager::HidePopUpWaiting() {
    Log::Info("[CoreUIManager] HidePopUpWaiting");
    _isShowingPopUp = false;
    _game->TogglePause(false, false);
}

void TransitionManager::Init(CoreGameManager&) {
    // The manager initialised last becomes the shared instance.
    _instance = this;
    Log::Info("[TransitionManager] Init");
}

void TransitionManager::Reset() {
    Log::Info("[TransitionManager] Reset");
    // Ends the routines started on this manager, so none of them runs on past the reset.
    StopAllRoutines();
}

}  // namespace Core
