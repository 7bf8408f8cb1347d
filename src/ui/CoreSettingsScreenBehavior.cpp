/*
 * Connects the settings screen's controls to the core manager. Init wires the buttons and the
 * slider to the private handlers; a button handler reports its click first and then acts, while
 * showing and hiding add a menu report and a sound to the base behaviour. Init has to run before
 * the rest, because it stores the core manager pointer that the other methods use without a check.
 * The sound and event managers are looked up at each use and skipped when absent.
 */
#include "ui/CoreSettingsScreenBehavior.h"

#include "data/InfoText.h"
#include "data/SaveManager.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "publishing/manager/EventManager.h"
#include "ui/CoreUIManager.h"
#include "utils/ICoreGame.h"

namespace Core {
namespace {

// The listener keeps a handle to the screen and resolves it at each click, so a click that no
// longer finds the screen does nothing. Without a button the result is 0, which OnDestroyed takes
// as nothing to remove.
template <class Handler>
Platform::UiListenerId OnClick(const Platform::Ref<Platform::Button>& button, CoreSettingsScreenBehavior& screen,
                               Handler handler) {
    Platform::Button* b = button.Get();
    if (!b) return 0;
    const Platform::Ref<CoreSettingsScreenBehavior> self(&screen);
    return b->OnClick().AddListener([self, handler] {
        if (CoreSettingsScreenBehavior* s = self.Get()) handler(*s);
    });
}

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (Platform::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void CoreSettingsScreenBehavior::Init(ICoreGame& coreGameManager) {
    BaseScreen::Init();
    _coreGameManager = &coreGameManager;

    // The one id that is kept, because OnDestroyed removes this listener; the others rely on the
    // handle check in OnClick.
    _closeListener = OnClick(_closeButton, *this, [](CoreSettingsScreenBehavior& s) { s.OnClickClose(); });
    OnClick(_displayStatsButton, *this, [](CoreSettingsScreenBehavior& s) { s.OnClickDisplayStats(); });
    // Both wipe buttons share one handler, so their click reports carry the same name.
    for (const Platform::Ref<Platform::Button>* wipe : {&_resetPreferencesButton, &_resetPreferencesAdminButton})
        OnClick(*wipe, *this, [](CoreSettingsScreenBehavior& s) { s.OnClickClearPreferences(); });

    SetText(_volumeText, InfoText::GetTextLocalizedFrom(EnumTextType::MenuSettings_Volume));
    SetText(_showStatsText, InfoText::GetTextLocalizedFrom(EnumTextType::MenuSettings_ButShowStats));

    if (Platform::Slider* slider = _volumeSlider.Get()) {
        // Set before wiring, so that showing the saved volume changes nothing.
        if (SaveManager* save = coreGameManager.SaveManager.Get()) slider->SetValue(save->VolumeSFX());
        const Platform::Ref<CoreSettingsScreenBehavior> self(this);
        slider->OnValueChanged().AddListener([self](float value) {
            if (CoreSettingsScreenBehavior* s = self.Get()) s->OnVolumeChanged(value);
        });
    }
}

void CoreSettingsScreenBehavior::DisplayScreen() {
    BaseScreen::DisplayScreen();
    if (ScriptsCore::Tools::Events::EventManager* events = _coreGameManager->EventManager())
        events->SendEnterMenuEvent(SCREEN_NAME);
    SetText(_versionText, Platform::Application::Current().version());
    PlaySound(soundShowMenuSettings, Tf());
}

void CoreSettingsScreenBehavior::HideScreen() {
    BaseScreen::HideScreen();
    if (ScriptsCore::Tools::Events::EventManager* events = _coreGameManager->EventManager())
        events->SendExitMenuEvent(SCREEN_NAME);
    // The screen's own object is off now, and a sound under an inactive object never plays: the
    // close sound plays from the object that holds the screen.
    Platform::Transform* holder = Tf().Parent();
    // A screen without a parent falls back to its own transform.
    PlaySound(soundHideMenuSettings, holder ? *holder : Tf());
}

// An id of 0 covers a screen that was never initialised or has no close button. Resetting it makes
// a second call do nothing.
void CoreSettingsScreenBehavior::OnDestroyed() {
    if (Platform::Button* close = _closeButton.Get(); close && _closeListener) close->OnClick().RemoveListener(_closeListener);
    _closeListener = 0;
}

void CoreSettingsScreenBehavior::PlaySound(SoundSettings& sound, Platform::Transform& from) {
    if (SoundManager* sounds = _coreGameManager->SoundManager.Get()) sounds->PlayFromTransformLocalNeutral(sound, from);
}

void CoreSettingsScreenBehavior::SendClick(const char* buttonName) {
    if (ScriptsCore::Tools::Events::EventManager* events = _coreGameManager->EventManager())
        events->SendUiButtonClicked(SCREEN_NAME, buttonName);
}

// One click gives two reports: the button's from SendClick, then the menu exit from HideScreen.
void CoreSettingsScreenBehavior::OnClickClose() {
    SendClick(kButtonClose);
    HideScreen();
}

void CoreSettingsScreenBehavior::OnClickDisplayStats() {
    SendClick(kButtonDisplayStats);
    // Retired: fails after the click was reported.
    if (CoreUIManager* screens = _coreGameManager->UIManager.Get()) screens->ShowStatsScreenFromOptions();
}

void CoreSettingsScreenBehavior::OnClickClearPreferences() {
    SendClick(kButtonClearPrefs);
    _coreGameManager->OnClearPreferences();
}

// Runs for changes after Init has placed the slider; without a sound manager, moving it has no
// effect.
void CoreSettingsScreenBehavior::OnVolumeChanged(float value) {
    if (SoundManager* sounds = _coreGameManager->SoundManager.Get()) sounds->OnChangeVolumeSFX(value);
}

}  // namespace Core
