/*
 * Builds two hidden pieces of the HUD: a row of three upgrade cards and the button that ends the
 * level. Each card is a labelled button whose own object also carries the ShopCard component,
 * wired here to its upgrade type, button and two labels. Both builders return their root switched
 * off, so the caller must activate it to show it.
 */
#include "content/ShopPanelAuthoring.h"

#include "game/GameManager.h"
#include "game/ShopCard.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/UiAuthoring.h"

namespace Content {

namespace {

namespace Ui = Core::UiAuthoring;
using CustomGame::UpgradableType;

// Below the header, clear of the joystick's resting place in the lower part of the screen.
constexpr float kCardsTop = -420;
// Distance between card centres: at 300 wide, neighbours keep a gap of 40.
constexpr float kCardSpacing = 340;
constexpr Platform::Vec2 kCardSize{300, 220};

// The level and price labels start empty; only the title is fixed here.
void Card(Platform::SceneObject& panel, const char* name, const char* title, UpgradableType type, float x) {
    Platform::Button& button = Ui::LabelledButton(panel, name, {{0.5f, 1}, {x, kCardsTop}, kCardSize}, Ui::kBadge, title, 40);
    Platform::SceneObject& card = button.Object();
    Platform::SceneObject& level = Ui::Node(card, "Level", {{0.5f, 1}, {0, -12}, {kCardSize.x, 50}});
    Platform::SceneObject& price = Ui::Node(card, "Price", {{0.5f, 0}, {0, 12}, {kCardSize.x, 50}});
    auto& shopCard = card.AddComponent<CustomGame::ShopCard>();
    shopCard.type = type;
    shopCard.button = &button;
    shopCard.levelTxt = &Ui::Label(level, "", 34);
    shopCard.priceTxt = &Ui::Label(price, "", 36, Ui::kCoin);
    shopCard.enabledColor = Ui::kCoin;
}

}  // namespace

Platform::SceneObject& BuildShopPanel(Platform::SceneObject& hudRoot) {
    Platform::SceneObject& panel = Ui::Stretched(hudRoot, "ShopHolder");
    Card(panel, "CoinCard", "Coins", UpgradableType::Coin, -kCardSpacing);
    Card(panel, "SpeedCard", "Cutter", UpgradableType::Speed, 0);
    Card(panel, "WorkerCard", "Crew", UpgradableType::Worker, kCardSpacing);
    panel.SetActive(false);
    return panel;
}

Platform::SceneObject& BuildNextLevelButton(Platform::SceneObject& hudRoot, CustomGame::GameManager& game) {
    // Under the pods counter, just above the shop's cards: clear of the end screen's title, which
    // shows over the HUD when the level is done.
    constexpr Platform::Vec2 kSize{420, 96};
    // Works out to -420 + 96 + 6 = -318, so the 96-high button ends 6 units above the cards.
    constexpr float kTop = kCardsTop + kSize.y + 6;
    Platform::Button& button =
        Ui::LabelledButton(hudRoot, "NextLevelButton", {{0.5f, 1}, {0, kTop}, kSize}, Ui::kGo, "Next level", 44);
    // The listener keeps a Ref rather than the reference, so a press finds null and does nothing
    // once the manager is gone.
    Platform::Ref<CustomGame::GameManager> target = &game;
    button.OnClick().AddListener([target] {
        if (CustomGame::GameManager* gm = target.Get()) gm->startEndProcess();
    });
    button.Object().SetActive(false);
    return button.Object();
}

}  // namespace Content
