#pragma once
// The framework's settings screen: sound-effects volume, application version, a statistics
// button, a button that wipes every saved preference and a close button. Opening, closing and
// each button are reported to the game event manager under one menu name.
#include "data/SoundSettings.h"
#include "platform/scene/Handle.h"
#include "platform/ui/UiEvent.h"
#include "ui/BaseScreen.h"

namespace Platform {
class Button;
class SceneObject;
class Slider;
class Text;
}  // namespace Platform

namespace Core {

class ICoreGame;

class CoreSettingsScreenBehavior : public BaseScreen {
public:
    static constexpr const char* SCREEN_NAME = "core_menu_screen";
    // Button names of the click reports.
    static constexpr const char* kButtonClose = "close_menu";
    static constexpr const char* kButtonDisplayStats = "display_stats";
    static constexpr const char* kButtonClearPrefs = "clear_player_prefs";

    // ---- Authored ---------------------------------------------------------------------------
    Platform::Ref<Platform::Text> _versionText;
    Platform::Ref<Platform::Text> _volumeText;
    Platform::Ref<Platform::Text> _showStatsText;
    Platform::Ref<Platform::SceneObject> _resetPreferencesContainer;
    Platform::Ref<Platform::Button> _closeButton;
    Platform::Ref<Platform::Button> _displayStatsButton;
    Platform::Ref<Platform::Button> _resetPreferencesButton;
    Platform::Ref<Platform::Button> _resetPreferencesAdminButton;
    Platform::Ref<Platform::Slider> _volumeSlider;  // 0..1
    SoundSettings soundShowMenuSettings;
    SoundSettings soundHideMenuSettings;

    // Once, before the screen is displayed or hidden: hides it, wires its controls, localizes its
    // labels and puts the slider at the saved volume.
    virtual void Init(ICoreGame& coreGameManager);

    // The base behaviour, then the menu report and the sound: on every call, also when the screen
    // was already in the asked state.
    void DisplayScreen() override;
    void HideScreen() override;

protected:
    void OnDestroyed() override;

private:
    void OnClickClose();
    void OnClickDisplayStats();
    void OnClickClearPreferences();
    void OnVolumeChanged(float value);
    void SendClick(const char* buttonName);
    void PlaySound(SoundSettings& sound, Platform::Transform& from);

    ICoreGame* _coreGameManager = nullptr;
    Platform::UiListenerId _closeListener = 0;
};

}  // namespace Core
