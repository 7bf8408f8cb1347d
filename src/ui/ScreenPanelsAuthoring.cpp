// The start, tutorial, end and settings panels of the core screens.
#include <string>

#include "platform/graphics/SpriteArt.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "ui/CanvasManager.h"
#include "ui/CoreUIManager.h"
#include "ui/DismissOnPress.h"
#include "ui/LocalizedText.h"
#include "ui/RevealAfter.h"
#include "ui/UiAuthoring.h"
#include "ui/detail/ScreenParts.h"
#include "utils/EnumInfo.h"

namespace Core::ScreenParts {

using namespace Platform;
using namespace UiAuthoring;

namespace {

constexpr Vec2 kButtonSize{420, 170};
constexpr float kTitleSize = 96;
// Of the screen's height, from the bottom. The play camera keeps the mower in the middle of the
// picture: titles stand below the header and above the lawn's middle, buttons near the bottom edge.
constexpr float kTitleHeight = 0.76f;
constexpr float kButtonHeight = 0.1f;
// One hint per tutorial type, in the order of its values.
constexpr const char* kHints[] = {"\u21E1", "\u25C9", "\u21C6", "\u21BB"};

// Faded in and switched on by the animator; out of reach until then.
SceneObject& Panel(SceneObject& parent, const char* name) {
    SceneObject& o = Stretched(parent, name);
    UiGroup& group = o.AddComponent<UiGroup>();
    group.SetAlpha(0);
    group.SetInteractable(false);
    o.SetActive(false);
    return o;
}

Text& Title(SceneObject& parent, const char* name, Vec2 anchor, EnumTextType text, float size, Color color) {
    SceneObject& o = Node(parent, name, {anchor, {0, 0}, {1000, 180}});
    o.AddComponent<LocalizedText>(text);
    return Label(o, EnumName(text), size, color);  // until the labels are localized
}

template <class Target>
void OnClick(Button& button, const Ref<Target>& target, void (Target::*operation)()) {
    button.OnClick().AddListener([target, operation] {
        if (Target* t = target.Get()) (t->*operation)();
    });
}

}  // namespace

SceneObject& StartPanel(SceneObject& panel, CanvasManager& canvas, const Ref<CoreUIManager>& screens) {
    SceneObject& start = Panel(panel, "StartPanel");
    Title(start, "Title", {0.5f, kTitleHeight}, EnumTextType::ScreenStartGame_Title, kTitleSize, Color::White());
    Button& play = LabelledButton(start, "PlayButton", {{0.5f, kButtonHeight}, {0, 0}, kButtonSize}, kGo, "\u25B6", 110);
    OnClick(play, screens, &CoreUIManager::OnClickPlay_TitleScreen);
    canvas.PlayButton = play;
    return start;
}

SceneObject& TutoPanel(SceneObject& panel, CanvasManager& canvas, SceneObject*& hints) {
    // Catches no pointer: the first touch both dismisses it and plays.
    SceneObject& tuto = Panel(panel, "TutoPanel");
    Title(tuto, "Title", {0.5f, 0.5f}, EnumTextType::MenuSettings_HowToPlay, 64, Color::White());
    hints = &Stretched(tuto, "Hints");
    for (const char* glyph : kHints) {
        SceneObject& hint = Node(*hints, "Hint", {{0.5f, 0.4f}, {0, 0}, {300, 220}});
        Label(hint, glyph, 180, {1, 1, 1, 0.9f});
        hint.SetActive(false);
    }
    DismissOnPress& dismiss = tuto.AddComponent<DismissOnPress>();
    const Ref<CanvasManager> target(&canvas);
    dismiss.OnPress.AddListener([target] {
        if (CanvasManager* c = target.Get()) c->HideTuto();
    });
    return tuto;
}

SceneObject& EndPanel(SceneObject& panel, CanvasManager& canvas, const Ref<CoreUIManager>& screens) {
    SceneObject& end = Panel(panel, "EndPanel");
    // Keeps touches off the game's HUD below; light enough to watch the crew go home and the boat
    // come in.
    Box(Stretched(end, "Backdrop"), {kBackdrop.r, kBackdrop.g, kBackdrop.b, 0.35f}, true);
    Title(end, "Failed", {0.5f, kTitleHeight}, EnumTextType::GameOverPopup_TitleFailed, kTitleSize, {1, 0.5f, 0.42f, 1});
    Title(end, "Success", {0.5f, kTitleHeight}, EnumTextType::GameOverPopup_TitleSuccess, kTitleSize, {1, 0.88f, 0.3f, 1});
    Button& next = LabelledButton(end, "ContinueButton", {{0.5f, kButtonHeight}, {0, 0}, kButtonSize}, kGo, "\u25B6", 110);
    OnClick(next, screens, &CoreUIManager::HideDeathScreen);
    canvas.ContinueButton = next;
    // The game sets how long the button waits, so that it appears once the end view has settled.
    end.AddComponent<RevealAfter>().target = next.Object();
    return end;
}

SceneObject& SettingsPanel(SceneObject& panel, CanvasManager& canvas) {
    SceneObject& settings = Stretched(panel, "SettingsPanel");
    Box(Stretched(settings, "Backdrop"), kBackdrop, true);
    SceneObject& window = Node(settings, "Window", {{0.5f, 0.5f}, {0, 0}, {720, 540}});
    Box(window, kWindow, true);
    Title(window, "Title", {0.5f, 0.84f}, EnumTextType::MenuSettings_Volume, 64, Color::White());
    const Ref<CanvasManager> target(&canvas);
    Button& sound = LabelledButton(window, "SoundButton", {{0.5f, 0.32f}, {0, 0}, {200, 200}}, kGo, "", 120);
    OnClick(sound, target, &CanvasManager::ClickSound);
    // The icon over the button's own background, which keeps its colour.
    Image& icon = Box(Node(sound.Object(), "Icon", {{0.5f, 0.5f}, {0, 0}, {160, 160}}), Color::White());
    icon.SetSprite(std::string(SpriteArt::kSoundOn));
    canvas.SoundIcon = &icon;
    canvas.SoundOn = SpriteArt::kSoundOn;
    canvas.SoundOff = SpriteArt::kSoundOff;
    Button& close = LabelledButton(window, "CloseButton", {{1, 1}, {-20, -20}, {90, 90}}, kClose, "\u2715", 56);
    OnClick(close, target, &CanvasManager::HideSettings);
    settings.SetActive(false);
    canvas.SettingsScreen = settings;
    return settings;
}

}  // namespace Core::ScreenParts
