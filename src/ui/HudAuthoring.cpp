// The header of the core screens: level bar, score, coin counter and settings button.
#include <string>

#include "platform/graphics/SpriteArt.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "ui/CanvasManager.h"
#include "ui/UIGroupLevel.h"
#include "ui/UiAuthoring.h"
#include "ui/detail/ScreenParts.h"

namespace Core::ScreenParts {

using namespace Platform;
using namespace UiAuthoring;

namespace {

constexpr Vec2 kTop{0.5f, 1}, kTopLeft{0, 1}, kTopRight{1, 1}, kLeft{0, 0.5f}, kRight{1, 0.5f};
constexpr float kBarHeight = 90;
constexpr float kNumberSize = 52;
constexpr float kBarWidth = 500;  // between the settings button and the coin counter

// Children in the order the canvas reads them: 1 current level, 2 progress bar with its fill,
// 3 next level. The bar itself is the game's level badge.
SceneObject& LevelBar(SceneObject& header) {
    SceneObject& bar = Node(header, "LevelBar", {kTop, {0, -40}, {kBarWidth, kBarHeight}});
    Box(Stretched(bar, "Background"), kShade);
    SceneObject& current = Node(bar, "LevelCurrent", {kLeft, {0, 0}, {kBarHeight, kBarHeight}});
    Box(current, kBadge);
    Label(current, "1", kNumberSize);
    SceneObject& progress = Node(bar, "Progress", {{0.5f, 0.5f}, {0, 0}, {kBarWidth - 2 * kBarHeight - 40, 34}});
    Box(progress, {1, 1, 1, 0.25f});
    Image& fill = Box(Stretched(progress, "Fill"), kFill);
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(FillMethod::Horizontal);
    fill.SetFillAmount(0);
    SceneObject& next = Node(bar, "LevelNext", {kRight, {0, 0}, {kBarHeight, kBarHeight}});
    Box(next, kBadge);
    Text& nextText = Label(next, "2", kNumberSize);

    // The badge the game holds. The canvas animates these same pieces from the gamestats, so the
    // badge does not follow them too: two writers would fight over the numbers mid-count.
    UIGroupLevel& group = bar.AddComponent<UIGroupLevel>();
    group.myRectTransform = bar.Get<UiRect>();
    group._isAutoChangedFromGamestat = false;
    group._displayRealLevel = false;
    group.imgToFillWithProgress = fill;
    group.txtLvlLeft = current.Get<Text>();
    group.txtLvlRight = nextText;
    return bar;
}

// Children: 0 the coin icon, 1 the amount.
SceneObject& Coins(SceneObject& header) {
    SceneObject& coins = Node(header, "Coins", {kTopRight, {-30, -40}, {230, kBarHeight}});
    Box(coins, kShade);
    // Pivoted at its centre: the counter spins it about its own axis, inside the box.
    SceneObject& icon = Node(coins, "Icon", {kLeft, {12 + 33, 0}, {66, 66}});
    icon.Get<UiRect>()->SetPivot({0.5f, 0.5f});
    Box(icon, Color::White()).SetSprite(std::string(SpriteArt::kCoin));
    SceneObject& amount = Stretched(coins, "Amount");
    amount.Get<UiRect>()->SetOffsetMin({92, 0});
    amount.Get<UiRect>()->SetOffsetMax({-14, 0});
    Label(amount, "0", kNumberSize, Color::White(), UiAlignment::MiddleRight);
    return coins;
}

}  // namespace

SceneObject& Header(SceneObject& panel, CanvasManager& canvas) {
    SceneObject& header = Stretched(panel, "Header");
    // Hidden until the first play; the animator fades it.
    UiGroup& group = header.AddComponent<UiGroup>();
    group.SetAlpha(0);
    group.SetInteractable(false);

    canvas.LevelBar = LevelBar(header);
    canvas.LevelBarType = 0;
    SceneObject& score = Node(header, "Score", {kTop, {0, -150}, {400, 70}});
    Label(score, "0", 56);
    canvas.SetScoreObject(&score);
    canvas.Coins = Coins(header);

    Button& settings =
        LabelledButton(header, "SettingsButton", {kTopLeft, {30, -40}, {kBarHeight, kBarHeight}}, kShade, "\u2699", 60);
    const Ref<CanvasManager> target(&canvas);
    settings.OnClick().AddListener([target] {
        if (CanvasManager* c = target.Get()) c->ShowSettings();
    });
    canvas.SettingsButton = settings.Object();
    return header;
}

}  // namespace Core::ScreenParts
