#pragma once
// The lawn game's own screen manager, as far as the crew, the grass and the end of a level need
// it: the pods counter, the shop panel's visibility, the next-level button, the selling switch, and
// the play and continue entries. The drawn HUD, the selling itself and the coin flights come with
// the game's HUD.
#include <string>

#include "platform/scene/Handle.h"
#include "ui/BaseUIManager.h"

namespace Platform {
class SceneObject;
}

namespace CustomGame {

class UIManager : public Core::BaseUIManager {
public:
    static constexpr const char* kPodsSeparator = " / ";

    // Authored.
    Platform::Ref<Platform::SceneObject> shopHolder;
    Platform::Ref<Platform::SceneObject> nextLevelButton;
    // The pods counter's text, as the counter shows it.
    std::string podsTxt;

    bool coinConvertProcess = false;
    int countdown = 0;
    float timer = 0;
    int valueCoinProcess = 0;

    void Reset() override;
    void OnClickPlay_TitleScreen() override;
    void HideDeathScreen() override;

    // Nothing when the load is above the capacity.
    void updatePodsTxt(int newValue, int maxPodsValue);
    void toggleShop(bool state);
    bool isShopActive() const;
    void startConvertProcess() { coinConvertProcess = true; }
    void stopConvertProcess();
    void showNextLevelButton();
    void hideNextLevelButton();
    bool isNextLevelButtonShown() const;
};

}  // namespace CustomGame
