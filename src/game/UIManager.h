#pragma once
// The lawn game's own screen manager: the pods counter, the shop panel's visibility, the
// next-level button, the play and continue entries, and the selling: while it runs, pods are
// drained frame by frame and a coin per ten pods flies from the seller to the coin counter,
// crediting coins through the currency manager when it lands.
#include <string>

#include "platform/animation/FloatCurve.h"
#include "platform/animation/Gradient.h"
#include "platform/fields/HasFields.h"
#include "platform/math/Vec.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Template.h"
#include "ui/BaseUIManager.h"

namespace Core {
class CoreGameManager;
class UIGroupLevel;
}  // namespace Core

namespace Platform {
class SceneObject;
class Text;
}  // namespace Platform

namespace CustomGame {

class UIManager : public Core::BaseUIManager, public Platform::HasFields {
public:
    static constexpr const char* kPodsSeparator = " / ";
    static constexpr const char* kMsgAddCoins = "add coins => ";
    static constexpr int kPodsPerCoin = 10;
    static constexpr float kRampSeconds = 3;  // the rate climbs from 1 to 5 pods a frame over this
    static constexpr float kCoinPopSeconds = 0.4f;
    static constexpr float kCoinPauseSeconds = 0.1f;
    static constexpr float kCoinFlightSeconds = 0.3f;
    static constexpr float kCoinBurstGapSeconds = 0.5f;
    static constexpr float kLoadingCoverSeconds = 1;

    // Authored.
    // The play screen's level badge and bar.
    Platform::Ref<Core::UIGroupLevel> UILvl;
    // The pods counter: load, " / ", capacity, coloured along the fill ratio.
    Platform::Ref<Platform::Text> podsTxt;
    Platform::Ref<Platform::Text> levelEarningsTxt;  // on the end screen: the coins of the level
    Platform::Ref<Platform::SceneObject> shopHolder;
    Platform::Gradient gradientColor;
    // Parent of the flying coins and their target (the coin counter), both UI rectangles; a flight
    // without them only keeps its timing.
    Platform::Ref<Platform::SceneObject> coinFxHolder;
    Platform::Ref<Platform::SceneObject> coinFxTargetPos;
    // One interface coin (a UI rectangle at its root); scale over its pop-in for times 0..1.
    Platform::Template UiCoin;
    Platform::FloatCurve coinBounce = Platform::FloatCurve::Linear(0, 0, 1, 1);
    // The cover shown over the level swap.
    Platform::Ref<Platform::SceneObject> Loading;
    Platform::Ref<Platform::SceneObject> nextLevelButton;

    // The selling rate: pods a frame at the start of a sale and at its height, and the seconds it
    // takes to climb from one to the other.
    float sellRateStart = 1;
    float sellRateMax = 5;
    float sellRampSeconds = kRampSeconds;
    bool coinConvertProcess = false;
    int countdown = 0;
    float timer = 0;
    int valueCoinProcess = 0;
    Platform::RoutineHandle convertCorout;  // never set

    void Reset() override;
    void DoUpdate() override;
    void OnClickPlay_TitleScreen() override;
    void HideDeathScreen() override;
    // Shows the level bar while the game runs.
    void UpdateInGameUIVisibility() override;

    // Nothing when the load is above the capacity.
    void updatePodsTxt(int newValue, int maxPodsValue);
    void toggleShop(bool state);
    bool isShopActive() const;
    void startConvertProcess() { coinConvertProcess = true; }
    void stopConvertProcess();
    void showNextLevelButton();
    void hideNextLevelButton();
    bool isNextLevelButtonShown() const;
    bool isConvertProcessRunning() const { return static_cast<bool>(convertCorout); }

    // One frame of selling: drains the load at the climbing rate and sends a coin per ten pods.
    void convertGrassToCoin();
    // The selling rate, tweakable while the game runs.
    void DescribeFields(Platform::FieldList& fields) const override;
    // One coin's flight; credits the working coin value when it lands.
    Platform::Routine coinFx(Platform::Vec3 worldPos);
    void startCoinFx(Platform::Vec3 worldPos, int count);
    // `count` flights from `worldPos`, half a second apart.
    Platform::Routine coinFxBurst(Platform::Vec3 worldPos, int count);
    void toggleLoading();
    // Shows the loading cover for a second.
    Platform::Routine loadingScreenTransi();
    int coinsInFlight() const { return _coinsInFlight; }
    // Coins credited by landed flights since start.
    long long coinsEarned() const { return _coinsEarned; }
    // Coins that reached the counter since the level began.
    long long coinsEarnedInLevel() const { return _coinsEarned - _coinsAtLevelStart; }
    static std::string LevelEarningsText(long long coins) { return "+" + std::to_string(coins) + " coins"; }

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Core::CoreGameManager* CoreManager() const;
    // The drawn coin on the holder, over the seller's screen point; none without holder, camera or
    // coin template.
    Platform::SceneObject* SpawnCoin(Platform::Vec3 worldPos) const;
    int _coinsInFlight = 0;
    long long _coinsEarned = 0;
    long long _coinsAtLevelStart = 0;
    long long _earningsShown = -1;
};

}  // namespace CustomGame
