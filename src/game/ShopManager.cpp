/*
 * Watches whether the main mover stands in the shop area and drives the HUD from that. Reset takes
 * the mover from the crew, so it has to run after the crew has spawned it; until then DoUpdate
 * does nothing and returns false. Each DoUpdate then settles two separate things: whether the
 * panel is open and whether the load is being sold.
 */
#include "game/ShopManager.h"

#include "frame/CoreGameManager.h"
#include "game/AiMain.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "game/PlayerData.h"
#include "game/UIManager.h"
#include "platform/scene/SceneObject.h"
#include "ui/CoreUIManager.h"

namespace CustomGame {

void ShopManager::Reset() {
    GameManager* gm = GameManager::Instance();
    Character* crew = gm ? gm->character.Get() : nullptr;
    mainAI = crew ? crew->mainAI : Platform::Ref<AiMain>();
    shopLock = false;
}

int ShopManager::grassCountForOneCoin() const {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->playerData ? gm->playerData->getCoinTradeValueAtCurrentLevel() : 0;
}

bool ShopManager::isAiDetected() const {
    if (!Core::CoreGameManager::Instance()) return false;
    const AiMain* lead = mainAI.Get();
    // The distance is taken in three dimensions, so a height difference counts too; the rim itself
    // is inside.
    return lead && Platform::Vec3::Distance(lead->Tf().Position(), Tf().Position()) <= areaRadius;
}

bool ShopManager::DoUpdate() {
    if (!Core::CoreGameManager::Instance() || !mainAI) return false;
    GameManager* gm = GameManager::Instance();
    UIManager* ui = gm ? gm->uiManager.Get() : nullptr;
    Character* crew = gm ? gm->character.Get() : nullptr;
    if (!ui) return false;
    const bool inside = isAiDetected();
    // The start screen has the screen to itself: the cards open once play is pressed.
    Core::CoreUIManager* screens = Core::CoreGameManager::Instance()->UIManager.Get();
    const bool open = inside && !(screens && screens->IsShowingStartScreen());
    // The lock freezes the panel in its present state and leaves the selling below untouched. The
    // panel is toggled only when its state differs from the wanted one.
    if (!shopLock) {
        if (open && !ui->isShopActive()) ui->toggleShop(true);
        else if (!open && ui->isShopActive()) ui->toggleShop(false);
    }
    // Depends on inside, not on open, so neither the lock nor the start screen holds it back.
    // Stopping also resets the sale's ramp.
    if (inside && crew && crew->currentPods > 0) ui->startConvertProcess();
    else ui->stopConvertProcess();
    return true;
}

}  // namespace CustomGame
