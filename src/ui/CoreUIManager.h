#pragma once
// The framework's screen controller: the three screen states that stop the game (start screen,
// end screen, a blocking pop-up), the HUD canvas's start, play and end screens, the settings
// screen and the small blocking pop-ups. Everything game-specific goes to the game's own screen
// manager, fetched anew from the game-specific manager at every call.
#include "data/SoundSettings.h"
#include "platform/math/Vec.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/ScreenVisibilityState.h"

namespace Platform {
class Button;
class Canvas;
class Image;
class SceneObject;
class Text;
}  // namespace Platform

namespace Core {

class ICoreGame;
class BaseAdminScreen;
class BaseUIManager;
class CanvasManager;
class CoreSettingsScreenBehavior;
class MenuStats;
class uiPopUpQuestTop;

class CoreUIManager : public Platform::Component {
public:
    // ---- Authored ---------------------------------------------------------------------------
    Platform::Ref<Core::CanvasManager> CanvasManager;
    // Scene data for the game's texts; no behaviour reads them.
    Platform::Color colTxtNormal = Platform::Color::White();
    Platform::Color colTxtRecord{1.0f, 0.84f, 0.2f, 1};
    Platform::Ref<CoreSettingsScreenBehavior> _settingsScreen;
    Platform::Ref<Platform::Button> butMenuSettings;
    // The developer panel; initialised by Init.
    Platform::Ref<BaseAdminScreen> AdminPanel;
    Platform::Ref<Platform::SceneObject> objPopUpWaiting;
    Platform::Ref<Platform::Image> imgPopUpWaitingRotates;
    Platform::Ref<Platform::SceneObject> objPopUpFailed;
    Platform::Ref<Platform::SceneObject> objPopUpValidate;
    // The statistics menu; nothing here opens it (buttons and the host game do).
    Platform::Ref<MenuStats> menuStats;
    // The quest banner: initialised with the screens and updated every frame (its skip by touch).
    Platform::Ref<uiPopUpQuestTop> uiQuestPopUpTop;
    Platform::Ref<Platform::Text> txtProRateUsTitle;
    Platform::Ref<Platform::Text> txtProRateUsWriteMsg;
    Platform::Ref<Platform::Text> txtProRateUsRate;
    // Parent of the effects shown in screen space, and the canvas that takes the player's touches.
    Platform::Ref<Platform::SceneObject> rootAllUIEffects;
    Platform::Ref<Platform::Canvas> canvasInteractive;
    // Developer read-outs, hidden in release builds.
    Platform::Ref<Platform::Text> txtFPS;
    Platform::Ref<Platform::Text> txtMemory;
    Platform::Ref<Platform::Text> txtDebug;
    SoundSettings soundShowDeathMenu;
    SoundSettings soundHideDeathMenu;
    SoundSettings soundClickHelp;

    // ---- Called by the frame ----------------------------------------------------------------
    // Also initialises the settings screen with the game and follows its visibility (once each),
    // and localizes the canvas's labels.
    void Init(ICoreGame& game_);
    void Reset();
    void DoUpdate();

    // ---- Called by the game-specific manager ------------------------------------------------
    // False when the start screen already shows.
    bool ShowStartScreen();
    void ShowDeathScreen(bool isSuccess);
    // Hook for every addition of points; a screen controller that shows them overrides it.
    virtual void OnChangedNbPoints() {}

    // ---- Bound to buttons, or called by the HUD canvas --------------------------------------
    void OnClickPlay_TitleScreen();
    void HideDeathScreen();
    void ShowMenuSettings();
    void HideMenuSettings();
    void OnClickHelp();
    void ShowPopUpWaiting();
    void HidePopUpWaiting();
    void ShowPopUpFailed();
    void HidePopUpFailed();
    void ShowRateMyApp();
    void ShowPopUpValidateAfterTryRate();
    void HidePopUpValidateAfterTryRate();
    virtual void OnToggleNotificationTop(bool isActive);

    // Retired: each fails with a not-implemented error.
    [[noreturn]] void ShowStatsScreenFromOptions();
    [[noreturn]] void OnClick_HideStatsScreen();
    [[noreturn]] void UpdateInGameUIVisibility();

    // ---- Read by the frame ------------------------------------------------------------------
    bool IsShowingDeathScreen() const { return _isShowingDeathScreen; }
    bool IsShowingStartScreen() const { return _isShowingStartScreen; }
    bool IsShowingPopUp() const { return _isShowingPopUp; }

    // Menu names reported to the game event manager.
    static constexpr const char* kMenuStartScreen = "core_start_screen";
    static constexpr const char* kMenuEndScreen = "core_end_screen";
    // Log lines.
    static constexpr const char* kMsgShowStartScreen = "--show start screen";
    static constexpr const char* kMsgClickPlay = "--click play";
    static constexpr const char* kMsgHideStartScreen = "--hide start screen";
    static constexpr const char* kMsgShowDeathScreen = "--show death screen";
    static constexpr const char* kMsgDeathScreenCoroutine = "--death screen coroutine";
    static constexpr const char* kMsgHideDeathScreen = "hide death screen";
    static constexpr const char* kMsgDeprecated = "Deprectated function";
    static constexpr const char* kMsgDeprecatedVisibility = "Deprectated function, implement again in new system ?";

private:
    BaseUIManager* uiManagerSpecific() const;
    void SettingsScreenVisibilityStateChanged(ScreenVisibilityState visibilityState);
    Platform::Routine crtn_AfterDeathScreenShown();
    void PlaySound(SoundSettings& sound);
    void Pause(bool paused);
    void HideSettingsScreen();
    void ClearClickReleasedAfterStart();

    bool _isShowingDeathScreen = false;
    bool _isShowingStartScreen = false;
    bool _isShowingPopUp = false;
    ICoreGame* _game = nullptr;
    Platform::Ref<CoreSettingsScreenBehavior> _subscribedScreen;
};

}  // namespace Core
