/*
 * Ties one shop card's button and texts to the upgrade kind it sells. The texts are rewritten on
 * activation, on the first frame and after a purchase, while OnFrame compares price and balance
 * every frame and switches the button. A press goes through unlockByType to PlayerData, which
 * takes the coins and raises the level.
 */
#include "game/ShopCard.h"

#include <cstdio>

#include "frame/CoreGameManager.h"
#include "game/GameManager.h"
#include "game/PlayerData.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "progression/CurrencyManager.h"

namespace CustomGame {

std::string ShopCard::PriceText(float price) {
    char buffer[32];
    // %g drops trailing zeros: 250 prints as "250" and 12.5 as "12.5".
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(price));
    return buffer;
}

void ShopCard::OnFirstFrame() {
    BindButton();
    updateCardInfo();
}

void ShopCard::BindButton() {
    // Creation and the first frame both come here; a second listener would buy twice on one press.
    // The flag is set only once a button is found, so a later call can still bind.
    if (_bound) return;
    if (Platform::Button* b = button.Get()) {
        _bound = true;
        // The listener holds a Ref instead of a bare this, so a click that outlives the card finds
        // nothing and does nothing.
        Platform::Ref<ShopCard> self = this;
        b->OnClick().AddListener([self] {
            if (ShopCard* card = self.Get()) card->unlockByType();
        });
    }
}

void ShopCard::updateCardInfo() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->playerData) return;
    Platform::Log::Info(kMsgUpdating);
    const PlayerData& data = *gm->playerData;
    Platform::Text* price = priceTxt.Get();
    Platform::Text* level = levelTxt.Get();
    // The last row has to be caught before getCostByType, which throws when there is no next row.
    if (data.hasReachmMaxLevelOfType(type)) {
        if (price) price->SetText(kPriceMax);
        if (level) level->SetText(kLevelMax);
        return;
    }
    if (price) price->SetText(kPricePrefix + PriceText(data.getCostByType(type)));
    // Levels count from 0 inside and from 1 on the card: working level 0 reads "LVL 1".
    if (level) level->SetText(kLevelPrefix + std::to_string(data.getLevelByType(type) + 1));
}

void ShopCard::enable() {
    if (Platform::Button* b = button.Get()) b->SetInteractable(true);
    if (Platform::Text* price = priceTxt.Get()) price->SetColor(enabledColor);
}

void ShopCard::disable() {
    if (Platform::Button* b = button.Get()) b->SetInteractable(false);
    if (Platform::Text* price = priceTxt.Get()) price->SetColor(disabledColor);
}

void ShopCard::unlockByType() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->playerData) return;
    // Relies on OnFrame having switched the button off for a price above the balance or a maxed
    // kind.
    gm->playerData->upgradeLevel(type);
    Core::SoundManager::PlayMomentOfGame(Core::SoundRef::Core_Buy);
    updateCardInfo();
}

void ShopCard::OnFrame() {
    GameManager* gm = GameManager::Instance();
    Core::CoreGameManager* core = Core::CoreGameManager::Instance();
    ScriptsCore::Tools::CurrencyManager* currency = core ? core->CurrencyManager() : nullptr;
    const Platform::Button* b = button.Get();
    if (!gm || !gm->playerData || !currency || !b) return;
    const PlayerData& data = *gm->playerData;
    const bool affordable =
        !data.hasReachmMaxLevelOfType(type) && data.getCostByType(type) <= static_cast<float>(currency->GetSoftCurrency());
    if (affordable && !b->Interactable()) enable();
    else if (!affordable && b->Interactable()) disable();
}

}  // namespace CustomGame
