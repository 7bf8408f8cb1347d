// The screen controller's settings screen, help button and blocking pop-ups, and its retired
// operations.
#include <stdexcept>

#include "platform/scene/SceneObject.h"
#include "ui/CoreSettingsScreenBehavior.h"
#include "ui/CoreUIManager.h"
#include "ui/FrameCalls.h"
#include "ui/NotImplementedError.h"
#include "utils/ICoreGame.h"

namespace Core {
namespace {

// An object that is not set is skipped; the pop-up methods still change the flag and the pause.
void SetShown(const Platform::Ref<Platform::SceneObject>& object, bool shown) {
    if (Platform::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void CoreUIManager::HideSettingsScreen() {
    if (CoreSettingsScreenBehavior* screen = _settingsScreen.Get()) screen->HideScreen();
}

// Sets neither the pause nor the pop-up flag itself: both follow from the visibility changes that
// the listener added in Init passes to SettingsScreenVisibilityStateChanged.
void CoreUIManager::ShowMenuSettings() {
    if (!_game->IsGameRunning() || _game->IsInGameTutoActive()) return;
    if (CoreSettingsScreenBehavior* screen = _settingsScreen.Get()) screen->DisplayScreen();
}

void CoreUIManager::HideMenuSettings() { HideSettingsScreen(); }

// The pause and the flag end at different steps: Displaying sets both, Hiding clears the flag, and
// only Hidden resumes the game. While the screen closes, the game is therefore still paused
// although IsShowingPopUp() is already false.
void CoreUIManager::SettingsScreenVisibilityStateChanged(ScreenVisibilityState visibilityState) {
    switch (visibilityState) {
        case ScreenVisibilityState::Displaying:
            Pause(true);
            _isShowingPopUp = true;
            break;
        case ScreenVisibilityState::Displayed: _isShowingPopUp = true; break;
        case ScreenVisibilityState::Hiding: _isShowingPopUp = false; break;
        case ScreenVisibilityState::Hidden:
            Pause(false);
            _isShowingPopUp = false;
            break;
        default: throw std::out_of_range("visibilityState");
    }
}

// The flag is shared with the blocking pop-ups, so it does not prove that the settings screen is
// the one open.
void CoreUIManager::OnClickHelp() {
    if (!_isShowingPopUp) return;
    PlaySound(soundClickHelp);
    HideSettingsScreen();
    FrameCalls::ShowAllTutorials(*_game);
}

void CoreUIManager::ShowPopUpWaiting() {
    SetShown(objPopUpWaiting, true);
    _isShowingPopUp = true;
    Pause(true);
}

// Also closes the settings screen; the last call resumes the game even when there is no such
// screen.
void CoreUIManager::HidePopUpWaiting() {
    SetShown(objPopUpWaiting, false);
    _isShowingPopUp = false;
    HideSettingsScreen();
    Pause(false);
}

void CoreUIManager::ShowPopUpFailed() {
    SetShown(objPopUpFailed, true);
    _isShowingPopUp = true;
    Pause(true);
}

void CoreUIManager::HidePopUpFailed() {
    SetShown(objPopUpFailed, false);
    _isShowingPopUp = false;
    HideSettingsScreen();
    Pause(false);
}

// The pause comes last, because hiding the settings screen can resume the game through its Hidden
// state.
void CoreUIManager::ShowRateMyApp() {
    HideSettingsScreen();
    Pause(true);
}

void CoreUIManager::ShowPopUpValidateAfterTryRate() {
    _isShowingPopUp = true;
    SetShown(objPopUpValidate, true);
    Pause(true);
}

// Leaves the settings screen alone, unlike the other two hide methods.
void CoreUIManager::HidePopUpValidateAfterTryRate() {
    _isShowingPopUp = false;
    SetShown(objPopUpValidate, false);
    Pause(false);
}

void CoreUIManager::ShowStatsScreenFromOptions() { throw NotImplementedError(kMsgDeprecated); }

void CoreUIManager::OnClick_HideStatsScreen() { throw NotImplementedError(kMsgDeprecated); }

void CoreUIManager::UpdateInGameUIVisibility() { throw NotImplementedError(kMsgDeprecatedVisibility); }

}  // namespace Core
