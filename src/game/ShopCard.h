#pragma once
// One upgrade card of the shop panel: shows the next price and level of its kind, lets its button
// be pressed only while the coins cover the price, and buys the upgrade when pressed.
#include <string>

#include "game/UpgradableType.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace CustomGame {

class ShopCard : public Platform::Component {
public:
    static constexpr const char* kMsgUpdating = "Updating Shop card Info";
    static constexpr const char* kPriceMax = "Max";
    static constexpr const char* kLevelMax = "LVL MAX";
    static constexpr const char* kLevelPrefix = "LVL ";
    // The text renderer's inline coin icon, then two spaces.
    static constexpr const char* kPricePrefix = "<sprite index= 0>  ";

    // Authored.
    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::Text> priceTxt;
    Platform::Ref<Platform::Text> levelTxt;
    UpgradableType type = UpgradableType::Coin;
    Platform::Color disabledColor{0.6f, 0.6f, 0.6f, 1};
    Platform::Color enabledColor{1, 1, 1, 1};

    void updateCardInfo();
    void enable();
    void disable();
    // What the card's button does.
    void unlockByType();

    // The price as the card prints it: the general form of a float (250, not 250.0).
    static std::string PriceText(float price);

protected:
    void OnCreate() override { BindButton(); }
    void OnActivate() override { updateCardInfo(); }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // The button may be set after creation when the card is built in code.
    void BindButton();
    bool _bound = false;
};

}  // namespace CustomGame
