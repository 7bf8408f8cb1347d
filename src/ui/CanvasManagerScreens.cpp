// The canvas's screens: start, header, end, tutorial and settings panels, and the sound button.
#include <string>

#include "data/SaveManager.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "ui/CanvasManager.h"
#include "ui/CoreUIManager.h"
#include "ui/FrameCalls.h"
#include "utils/ICoreGame.h"

namespace Core {
namespace {

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// Null while there is no game or it has no UI manager; callers then skip the forwarded call.
CoreUIManager* Screens() {
    ICoreGame* game = ICoreGame::Instance();
    return game ? game->UIManager.Get() : nullptr;
}

void SetChildShown(Platform::SceneObject& parent, int index, bool shown) {
    if (Platform::Transform* child = parent.Tf().GetChild(index)) child->Object().SetActive(shown);
}

}  // namespace

// Without an animator the request is dropped, and the panels stay as they are.
void CanvasManager::SetAnimatorBool(const char* name, bool value) {
    if (Platform::Animator* animator = _animator.Get()) animator->SetBool(name, value);
}

void CanvasManager::ShowScreenPlay(bool show) {
    Platform::Log::Info(std::string(kMsgShowPlayScreen) + TrueFalse(show));
    // With a start panel only the parameter changes, and the animator does the fading. The header
    // is left to the caller, as in ClickPlay().
    if (StartObjectSpawned) {
        SetAnimatorBool(kParamShowScreenPlay, show);
        return;
    }
    // No start panel: the game starts without a start screen.
    if (show)
        if (CoreUIManager* screens = Screens()) screens->OnClickPlay_TitleScreen();
    ShowHeader(true);
}

// The tutorial comes up only for a real type; Disabled goes straight to the header.
void CanvasManager::ClickPlay() {
    ShowScreenPlay(false);
    if (TypeTuto != TutoType::Disabled) ShowTuto(true);
    ShowHeader(true);
}

void CanvasManager::ShowHeader(bool show) { SetAnimatorBool(kParamShowHeader, show); }

bool CanvasManager::ShowScreenEnd(bool show, bool success) {
    Platform::Log::Info(std::string(kMsgShowEndScreen) + TrueFalse(show));
    Platform::SceneObject* end = EndObjectSpawned.Get();
    // With no end panel, showing asks the UI manager to hide its death screen, and hiding brings
    // the header back. Both return false.
    if (!end) {
        if (show) {
            if (CoreUIManager* screens = Screens()) screens->HideDeathScreen();
        } else {
            ShowHeader(true);
        }
        return false;
    }
    ShowHeader(false);
    SetAnimatorBool(kParamShowScreenEnd, show);
    // The result is chosen only when showing. ClickContinue() passes success = true even after a
    // failed level, so choosing it on hide would swap child 1 for child 2 while the panel fades
    // out.
    if (show) {
        SetChildShown(*end, 1, !success);
        SetChildShown(*end, 2, success);
    }
    return true;
}

// The canvas panel depends on the animator alone; the popup calls need a game and are skipped
// without one. Hiding also brings the header back.
void CanvasManager::ShowTuto(bool show) {
    ICoreGame* game = ICoreGame::Instance();
    if (show) {
        SetAnimatorBool(kParamShowTuto, true);
        if (Platform::Animator* animator = _animator.Get()) animator->SetInteger(kParamShowTutoID, static_cast<int>(TypeTuto));
        if (game) FrameCalls::ShowTutoPopup(*game);
        return;
    }
    SetAnimatorBool(kParamShowTuto, false);
    if (game) FrameCalls::HideCurrentTutoPopup(*game);
    ShowHeader(true);
}

// The settings panel is switched directly, without a fade. The pause and the menu entry made here
// are undone by HideSettings(), which has to pass the same menu name.
void CanvasManager::ShowSettings() {
    if (Platform::SceneObject* panel = SettingsScreen.Get()) panel->SetActive(true);
    if (ICoreGame* game = ICoreGame::Instance()) {
        game->TogglePause(true, false);
        FrameCalls::EnterMenu(*game, kMenuSettings);
    }
}

void CanvasManager::HideSettings() {
    if (Platform::SceneObject* panel = SettingsScreen.Get()) panel->SetActive(false);
    if (ICoreGame* game = ICoreGame::Instance()) {
        game->TogglePause(false, false);
        FrameCalls::ExitMenu(*game, kMenuSettings);
    }
}

void CanvasManager::ShowSoundIcon() {
    if (Platform::Image* icon = SoundIcon.Get()) icon->SetSprite(_isSoundOn ? SoundOn : SoundOff);
}

// Flips the flag and the icon even when there is no save manager to store the choice.
void CanvasManager::ClickSound() {
    _isSoundOn = !_isSoundOn;
    ShowSoundIcon();
    ICoreGame* game = ICoreGame::Instance();
    // Only full or zero volume is written: a volume of 0.5 becomes 0 on the first click and 1 on
    // the second. crtn_WaitAndInit() reads the value back as on when it is above 0.
    if (SaveManager* save = game ? game->SaveManager.Get() : nullptr) save->SetVolumeSFX(_isSoundOn ? 1.0f : 0.0f);
}

}  // namespace Core
