// The screen controller's life cycle and its start and end screens. The settings screen and the
// blocking pop-ups are in CoreUIManagerPopUps.cpp.
#include "ui/CoreUIManager.h"

#include "data/CoreData.h"
#include "input/InputManager.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "ui/BaseAdminScreen.h"
#include "ui/BaseUIManager.h"
#include "ui/CanvasManager.h"
#include "ui/CoreSettingsScreenBehavior.h"
#include "ui/FrameCalls.h"
#include "ui/LocalizedText.h"
#include "ui/uiPopUpQuestTop.h"
#include "utils/ICoreGame.h"

namespace Core {

using Platform::Log;

// Null before Init and when the game has no screen manager; callers then skip the game's part.
BaseUIManager* CoreUIManager::uiManagerSpecific() const { return _game ? _game->uiManagerSpecific() : nullptr; }

void CoreUIManager::Pause(bool paused) { _game->TogglePause(paused, false); }

// Plays from the controller's own transform, so the sound does not depend on the screen being
// opened or closed staying active.
void CoreUIManager::PlaySound(SoundSettings& sound) {
    if (SoundManager* sounds = _game->SoundManager.Get()) sounds->PlayFromTransformLocalNeutral(sound, Tf());
}

void CoreUIManager::ClearClickReleasedAfterStart() {
    // The touch that closed a screen must not count as the first input of the game.
    if (InputManager* input = _game->InputManager.Get()) input->SetWasClickReleasedAfterStart(false);
}

// Stores the game first, because uiManagerSpecific() returns null without it. The method can run
// again: the settings screen is initialised only while it reports that it is not, and the listener
// is added once per screen.
void CoreUIManager::Init(ICoreGame& game_) {
    _game = &game_;
    if (BaseAdminScreen* admin = AdminPanel.Get()) admin->Init(game_);
    _isShowingPopUp = false;
    if (BaseUIManager* ui = uiManagerSpecific()) ui->Init(game_);
    // The frame leaves the settings screen's wiring to start-up: initialise it with the game and
    // follow its visibility, once each.
    CoreSettingsScreenBehavior* screen = _settingsScreen.Get();
    // Comes before the subscription, so on the first run a visibility change made while
    // initialising does not reach SettingsScreenVisibilityStateChanged, which would pause or
    // resume the game.
    if (screen && !screen->IsInit()) screen->Init(game_);
    // Comparing with the screen followed last, instead of keeping a flag, prevents a duplicate
    // listener but still subscribes when _settingsScreen has been given another screen.
    if (screen && !(_subscribedScreen == _settingsScreen)) {
        Platform::Ref<CoreUIManager> self(this);
        screen->ScreenVisibilityChanged.AddListener([self](ScreenVisibilityState state) {
            if (CoreUIManager* me = self.Get()) me->SettingsScreenVisibilityStateChanged(state);
        });
        _subscribedScreen = _settingsScreen;
    }
    // Labels take their texts now that the options (and so the language) are known.
    if (Core::CanvasManager* canvas = CanvasManager.Get()) LocalizedText::LocalizeAll(canvas->Object());
    if (uiPopUpQuestTop* banner = uiQuestPopUpTop.Get()) banner->Init();
}

void CoreUIManager::Reset() {
    if (_game->GameOptions().isRelease) {
        for (const Platform::Ref<Platform::Text>* text : {&txtFPS, &txtMemory, &txtDebug})
            if (Platform::Text* t = text->Get()) t->Object().SetActive(false);
    }
    if (BaseUIManager* ui = uiManagerSpecific()) ui->Reset();
    if (Core::CanvasManager* canvas = CanvasManager.Get()) canvas->Reset();
}

void CoreUIManager::DoUpdate() {
    if (BaseUIManager* ui = uiManagerSpecific()) ui->DoUpdate();
    if (uiPopUpQuestTop* banner = uiQuestPopUpTop.Get()) banner->DoUpdate();
}

// The flag is set before the canvas and the game's manager are called, so a nested call returns
// false and one showing is reported once. The game's manager decides the final result; without one
// it is true.
bool CoreUIManager::ShowStartScreen() {
    Log::Info(kMsgShowStartScreen);
    if (_isShowingStartScreen) return false;
    _isShowingStartScreen = true;
    FrameCalls::EnterMenu(*_game, kMenuStartScreen);
    if (Core::CanvasManager* canvas = CanvasManager.Get()) canvas->ShowScreenPlay(true);
    BaseUIManager* ui = uiManagerSpecific();
    return ui ? ui->ShowStartScreen() : true;
}

// A click while the start screen is not showing is logged and dropped, so of two quick clicks only
// the first starts the game. The flag is cleared and the pause lifted before the canvas and the
// game's manager are told.
void CoreUIManager::OnClickPlay_TitleScreen() {
    Log::Info(kMsgClickPlay);
    if (!_isShowingStartScreen) return;
    Log::Info(kMsgHideStartScreen);
    FrameCalls::ExitMenu(*_game, kMenuStartScreen);
    _isShowingStartScreen = false;
    Pause(false);
    if (Core::CanvasManager* canvas = CanvasManager.Get()) canvas->ClickPlay();
    ClearClickReleasedAfterStart();
    if (BaseUIManager* ui = uiManagerSpecific()) ui->OnClickPlay_TitleScreen();
}

// If a game-specific manager is alive but the player is not playing, there is no run to end: a new
// game starts at once and no end screen appears. Otherwise the end screen opens, and repeated
// calls are ignored until HideDeathScreen clears the flag.
void CoreUIManager::ShowDeathScreen(bool isSuccess) {
    if (_game->GameManagerSpecific.IsAlive() && !_game->IsPlayerPlaying()) {
        ClearClickReleasedAfterStart();
        _game->OnNewGame();
        return;
    }
    if (_isShowingDeathScreen) return;
    Log::Info(kMsgShowDeathScreen);
    FrameCalls::EnterMenu(*_game, kMenuEndScreen);
    _isShowingDeathScreen = true;
    Core::CanvasManager* canvas = CanvasManager.Get();
    // Without an end panel the canvas closes the end screen within this call.
    const bool shown = canvas && canvas->ShowScreenEnd(true, isSuccess);
    PlaySound(soundShowDeathMenu);
    // Pauses only for an end screen that stayed open; one already closed within ShowScreenEnd
    // would leave nothing on show to end the pause.
    if (shown) Pause(true);
    StartRoutine(crtn_AfterDeathScreenShown());
}

// Saving waits for the next frame, apart from the work of opening the screen. The flag is read
// again after the wait, because the screen may have closed meanwhile, and then this routine saves
// nothing.
Platform::Routine CoreUIManager::crtn_AfterDeathScreenShown() {
    co_await Platform::NextFrame();
    if (!_isShowingDeathScreen) co_return;
    Log::Info(kMsgDeathScreenCoroutine);
    if (CoreData* data = _game->CoreData.Get()) data->SaveAllToLocalSave();
}

// Clears the flag before calling the canvas, so if ClickContinue leads back here, the second call
// stops at the check and the menu exit is reported once.
void CoreUIManager::HideDeathScreen() {
    Log::Info(kMsgHideDeathScreen);
    if (!_isShowingDeathScreen) return;
    FrameCalls::ExitMenu(*_game, kMenuEndScreen);
    _isShowingDeathScreen = false;
    if (Core::CanvasManager* canvas = CanvasManager.Get()) canvas->ClickContinue();
    PlaySound(soundHideDeathMenu);
    if (BaseUIManager* ui = uiManagerSpecific()) ui->HideDeathScreen();
}

void CoreUIManager::OnToggleNotificationTop(bool isActive) {
    if (BaseUIManager* ui = uiManagerSpecific()) ui->OnToggleNotificationTop(isActive);
}

}  // namespace Core
