#include "ui/SettingsScreenAuthoring.h"

#include "data/SoundSettings.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "ui/CoreSettingsScreenBehavior.h"
#include "ui/CoreUIManager.h"
#include "ui/LocalizedText.h"
#include "ui/UiAuthoring.h"
#include "utils/EnumInfo.h"

namespace Core {
namespace {

using namespace Platform;
using namespace UiAuthoring;

constexpr Vec2 kWindowSize{800, 1080};
constexpr Vec2 kButtonSize{560, 130};
constexpr float kLabelSize = 60;
constexpr Color kTrack{0.05f, 0.1f, 0.06f, 1};
constexpr Color kMuted{1, 1, 1, 0.55f};
// Opaque, unlike the HUD's own panel: the shop cards of the game's HUD must not show through.
constexpr Color kScreenWindow{kWindow.r, kWindow.g, kWindow.b, 1};

// A button whose label is a localized text; returns the button and, in `label`, its text.
Button& TextButton(SceneObject& window, const char* name, float y, Color color, EnumTextType text, Text*& label) {
    Button& button = LabelledButton(window, name, {{0.5f, y}, {0, 0}, kButtonSize}, color, EnumName(text), kLabelSize);
    label = button.Object().Tf().GetChild(0)->Object().Get<Text>();
    label->Object().AddComponent<LocalizedText>(text);
    return button;
}

// Track, fill and handle; the slider takes presses and drags over the whole track.
Slider& VolumeSlider(SceneObject& window, float y) {
    SceneObject& track = Node(window, "VolumeSlider", {{0.5f, y}, {0, 0}, {600, 40}});
    Box(track, kTrack, true);
    SceneObject& fill = Node(track, "Fill", {{0, 0.5f}, {0, 0}, {0, 0}});
    Box(fill, kFill);
    SceneObject& handle = Node(track, "Handle", {{0, 0.5f}, {0, 0}, {64, 72}});
    // Centred on the value, whatever anchor the slider gives it.
    handle.Get<UiRect>()->SetPivot({0.5f, 0.5f});
    Box(handle, Color::White());
    Slider& slider = track.AddComponent<Slider>();
    slider.SetMinValue(0);
    slider.SetMaxValue(1);
    slider.SetFillRect(fill.Get<UiRect>());
    slider.SetHandleRect(handle.Get<UiRect>());
    return slider;
}

}  // namespace

CoreSettingsScreenBehavior& BuildSettingsScreen(SceneObject& panel, CoreUIManager& screens) {
    SceneObject& root = Stretched(panel, "SettingsScreen");
    // Hidden from the start: the screen shows only once the controller has initialised it.
    root.SetActive(false);
    Box(Stretched(root, "Backdrop"), kBackdrop, true);
    SceneObject& window = Node(root, "Window", {{0.5f, 0.5f}, {0, 0}, kWindowSize});
    Box(window, kScreenWindow, true);

    CoreSettingsScreenBehavior& screen = root.AddComponent<CoreSettingsScreenBehavior>();
    Label(Node(window, "Title", {{0.5f, 0.9f}, {0, 0}, {300, 150}}), "\u2699", 120);

    SceneObject& volume = Node(window, "VolumeLabel", {{0.5f, 0.78f}, {0, 0}, {700, 90}});
    volume.AddComponent<LocalizedText>(EnumTextType::MenuSettings_Volume);
    screen._volumeText = Label(volume, EnumName(EnumTextType::MenuSettings_Volume), kLabelSize);
    screen._volumeSlider = VolumeSlider(window, 0.67f);

    Text* label = nullptr;
    Button& help = TextButton(window, "HelpButton", 0.55f, kGo, EnumTextType::MenuSettings_HowToPlay, label);
    const Ref<CoreUIManager> controller(&screens);
    help.OnClick().AddListener([controller] {
        if (CoreUIManager* c = controller.Get()) c->OnClickHelp();
    });
    screen._displayStatsButton = TextButton(window, "StatsButton", 0.4f, kShade, EnumTextType::MenuSettings_ButShowStats, label);
    screen._showStatsText = label;

    // The wipe button stands apart, in red: it deletes every saved preference.
    SceneObject& wipe = Node(window, "ResetPreferences", {{0.5f, 0.23f}, {0, 0}, {kButtonSize.x, kButtonSize.y}});
    screen._resetPreferencesContainer = wipe;
    screen._resetPreferencesButton =
        LabelledButton(wipe, "ResetPreferencesButton", {{0.5f, 0.5f}, {0, 0}, {140, 120}}, kClose, "\u21BA", 80);

    screen._versionText = Label(Node(window, "Version", {{0.5f, 0.05f}, {0, 0}, {700, 60}}), "", 36, kMuted);
    screen._closeButton = LabelledButton(window, "CloseButton", {{1, 1}, {-20, -20}, {100, 100}}, kClose, "\u2715", 60);

    screen.soundShowMenuSettings = SoundSettings(TypeOfSound(SoundRef::Core_SoftClick, {}));
    screen.soundHideMenuSettings = SoundSettings(TypeOfSound(SoundRef::Core_SoftClick, {}));
    screens._settingsScreen = screen;
    return screen;
}

}  // namespace Core
