#include "content/GameHudAuthoring.h"

#include <string>

#include "game/UIManager.h"
#include "platform/graphics/SpriteArt.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "ui/CanvasManager.h"
#include "ui/CoreScreensAuthoring.h"
#include "ui/UIGroupLevel.h"
#include "ui/UiAuthoring.h"

namespace Content {

namespace {

namespace Ui = Core::UiAuthoring;
using Platform::Color;
using Platform::SceneObject;

constexpr Platform::Vec2 kCoinSize{64, 64};
// White while there is room, warming to the alarm red of a full load.
constexpr Color kRoomy = Color::White();
constexpr Color kAlmostFull{1.0f, 0.78f, 0.25f, 1};
constexpr Color kFull{1.0f, 0.35f, 0.3f, 1};

// Below the score, in the middle of the top.
Platform::Text& PodsCounter(SceneObject& parent) {
    SceneObject& counter = Ui::Node(parent, "PodsCounter", {{0.5f, 1}, {0, -230}, {320, 76}});
    Ui::Box(counter, Ui::kShade);
    SceneObject& text = Ui::Stretched(counter, "Text");
    return Ui::Label(text, "0 / 0", 48);
}

// Covers the whole screen and catches the pointer while the next level is built. It is the last
// of the screens' panels, so that it hides them all: the start, tutorial and end panels and the
// header, which would invite a tap while nothing can be played.
SceneObject& LoadingCover(SceneObject& hudRoot) {
    Platform::Transform* panels = hudRoot.Tf().Parent();
    SceneObject& cover = Ui::Stretched(panels ? panels->Object() : hudRoot, "Loading");
    Ui::Box(cover, {0.3f, 0.62f, 0.23f, 1}, true);
    SceneObject& text = Ui::Node(cover, "Text", {{0.5f, 0.5f}, {0, 0}, {600, 100}});
    Ui::Label(text, "Loading...", 64);
    cover.SetActive(false);
    return cover;
}

// On the end screen, under its title: the coins the level brought in.
Platform::Text& LevelEarnings(SceneObject& endPanel) {
    SceneObject& line = Ui::Node(endPanel, "LevelEarnings", {{0.5f, 0.69f}, {0, 0}, {700, 110}});
    return Ui::Label(line, CustomGame::UIManager::LevelEarningsText(0), 64, Ui::kCoin);
}

Platform::Template CoinTemplate() {
    return Platform::Template("UiCoin", [](SceneObject& root) {
        root.SetLayer(Platform::Layers::NameToLayer("UI"));
        Platform::UiRect& rect = root.AddComponent<Platform::UiRect>();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(kCoinSize);
        Ui::Box(root, Color::White()).SetSprite(std::string(Platform::SpriteArt::kCoin));
    });
}

}  // namespace

void BuildGameHud(CustomGame::UIManager& ui, SceneObject& hudRoot, const Core::CoreScreens& screens) {
    const Core::CanvasManager* canvas = screens.canvas.Get();
    SceneObject* levelBar = canvas ? canvas->LevelBar.Get() : nullptr;
    // In the header, when there is one: the counter comes and goes with the level bar and coins.
    Platform::Transform* header = levelBar ? levelBar->Tf().Parent() : nullptr;
    ui.podsTxt = &PodsCounter(header ? header->Object() : hudRoot);
    ui.gradientColor = Platform::Gradient({{kRoomy, 0}, {kRoomy, 0.6f}, {kAlmostFull, 0.85f}, {kFull, 1}}, {{1, 0}, {1, 1}});
    ui.UiCoin = CoinTemplate();
    // Overshoots a little before it settles: the coin pops rather than grows.
    ui.coinBounce = Platform::FloatCurve({{0, 0, 0, 3}, {0.7f, 1.2f, 0, 0}, {1, 1, 0, 0}});
    ui.Loading = &LoadingCover(hudRoot);
    if (SceneObject* end = canvas ? canvas->EndObjectSpawned.Get() : nullptr) ui.levelEarningsTxt = &LevelEarnings(*end);
    ui.UILvl = levelBar ? levelBar->Get<Core::UIGroupLevel>() : nullptr;
    if (Core::UIGroupLevel* level = ui.UILvl.Get()) level->Init();
}

}  // namespace Content
