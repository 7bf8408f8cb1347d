#include "game/UIManager.h"

#include "frame/CoreGameManager.h"
#include "game/GameManager.h"
#include "platform/scene/SceneObject.h"

namespace CustomGame {

namespace {
void SetShown(const Platform::Ref<Platform::SceneObject>& object, bool shown) {
    Platform::SceneObject* o = object.Get();
    if (o && o->IsActiveSelf() != shown) o->SetActive(shown);
}
}  // namespace

void UIManager::Reset() {
    BaseUIManager::Reset();
    hideNextLevelButton();
}

void UIManager::OnClickPlay_TitleScreen() {
    BaseUIManager::OnClickPlay_TitleScreen();
    if (_game) _game->OnRealGameStarts();
}

void UIManager::HideDeathScreen() {
    BaseUIManager::HideDeathScreen();
    if (GameManager* gm = GameManager::Instance()) gm->stopEndProcess();
    if (_game) _game->OnNewGame();
}

void UIManager::updatePodsTxt(int newValue, int maxPodsValue) {
    if (newValue > maxPodsValue) return;
    podsTxt = std::to_string(newValue) + kPodsSeparator + std::to_string(maxPodsValue);
}

void UIManager::toggleShop(bool state) { SetShown(shopHolder, state); }

bool UIManager::isShopActive() const {
    const Platform::SceneObject* o = shopHolder.Get();
    return o && o->IsActiveSelf();
}

void UIManager::stopConvertProcess() {
    coinConvertProcess = false;
    timer = 0;
}

void UIManager::showNextLevelButton() { SetShown(nextLevelButton, true); }

void UIManager::hideNextLevelButton() { SetShown(nextLevelButton, false); }

bool UIManager::isNextLevelButtonShown() const {
    const Platform::SceneObject* o = nextLevelButton.Get();
    return o && o->IsActiveSelf();
}

}  // namespace CustomGame
