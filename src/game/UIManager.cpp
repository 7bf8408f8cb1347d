/*
 * Runs the lawn game's HUD: the sale of the crew's load, the coins that fly to the counter, the
 * load counter and the shop, loading and next-level panels. While coinConvertProcess is set,
 * DoUpdate takes pods from the crew every frame and launches a coin each time enough have gone.
 * Each coin is its own routine, and the currency is credited when it lands, not when the pods are
 * taken. Sale state lives in timer, countdown and valueCoinProcess.
 */
#include "game/UIManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "devtools/Tweakable.h"
#include "devtools/TweakableManager.h"
#include "frame/CoreGameManager.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "game/GrassLevelManager.h"
#include "game/LevelManager.h"
#include "game/PlayerData.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "presentation/SoundManager.h"
#include "progression/CurrencyManager.h"
#include "ui/UIGroupLevel.h"

namespace CustomGame {

namespace {
// At full pace a coin goes every other frame: a sale and a landing are heard a few times a second.
constexpr float kSellSoundGapSecs = 0.4f;
constexpr float kCoinSoundGapSecs = 0.12f;

// Compares first, so an object already in the wanted state gets no further SetActive call; an
// unset reference is passed over.
void SetShown(const Platform::Ref<Platform::SceneObject>& object, bool shown) {
    Platform::SceneObject* o = object.Get();
    if (o && o->IsActiveSelf() != shown) o->SetActive(shown);
}
}  // namespace

void UIManager::Reset() {
    BaseUIManager::Reset();
    hideNextLevelButton();
    // _coinsEarned is never set back here; its present value is marked as the point the new level
    // starts from.
    _coinsAtLevelStart = _coinsEarned;
}

void UIManager::DoUpdate() {
    BaseUIManager::DoUpdate();
    if (coinConvertProcess) convertGrassToCoin();
    // Kept current, so that the end screen shows the coins of the last sale too.
    if (Platform::Text* earnings = levelEarningsTxt.Get(); earnings && coinsEarnedInLevel() != _earningsShown) {
        _earningsShown = coinsEarnedInLevel();
        earnings->SetText(LevelEarningsText(_earningsShown));
    }
}

// Registration hands over this very object, so OnDestroyed has to take it back before the object
// is gone.
void UIManager::OnFirstFrame() { Core::TweakableManager::Register(*this); }

void UIManager::OnDestroyed() { Core::TweakableManager::Unregister(*this); }

// These three fields shape the ramp in convertGrassToCoin, which reads them afresh on each call,
// so a changed value acts in the middle of a sale.
void UIManager::DescribeFields(Platform::FieldList& fields) const {
    fields.Add("sellRateStart", &UIManager::sellRateStart, Core::Tweakable(0.5f));
    fields.Add("sellRateMax", &UIManager::sellRateMax, Core::Tweakable(0.5f));
    fields.Add("sellRampSeconds", &UIManager::sellRampSeconds, Core::Tweakable(0.5f));
}

// One step of the sale, run once per DoUpdate. The pace climbs in a straight line from
// sellRateStart to sellRateMax over sellRampSeconds, and the rounded pace is the number of pods
// taken in this step. With a start of 1, a maximum of 5 and a ramp of 2 seconds, one second in
// gives 1 + 4 * 0.5 = 3 pods.
void UIManager::convertGrassToCoin() {
    timer += Platform::Time::frameDelta();
    // A ramp of no length (a tester may set one) is at its height at once.
    const float climbed = sellRampSeconds > 0 ? std::clamp(timer / sellRampSeconds, 0.0f, 1.0f) : 1.0f;
    const float ramp = sellRateStart + (sellRateMax - sellRateStart) * climbed;
    valueCoinProcess = static_cast<int>(std::nearbyint(ramp));  // halves to even
    GameManager* gm = GameManager::Instance();
    Character* crew = gm ? gm->character.Get() : nullptr;
    // Less than one whole pod is not sold. The timer has already advanced by then, so the ramp
    // climbs even while there is nothing to take.
    if (!crew || std::floor(crew->currentPods) <= 0) return;
    countdown += valueCoinProcess;
    // Counts pods towards the next coin. If a coin took 10 pods and the pace were 3, the count
    // would go 3, 6, 9, 12 and the coin would leave on the fourth step. Setting it to 0 drops the
    // 2 left over, so one step launches at most one coin.
    if (countdown > kPodsPerCoin - 1) {
        LevelManager* levels = LevelManager::instance();
        GrassLevelManager* level = levels ? levels->currentGrassLevelManager.Get() : nullptr;
        Platform::SceneObject* seller = level ? level->girl.Get() : nullptr;
        startCoinFx(seller ? seller->Tf().Position() : Platform::Vec3{}, 1);
        // Used for the log line only; coinFx reads the value again when the coin lands.
        const int value = gm->playerData ? gm->playerData->getCoinTradeValueAtCurrentLevel() : 1;
        Platform::Log::Info(kMsgAddCoins + std::to_string(value));
        Core::SoundManager::PlayMomentOfGame(Core::SoundRef::Core_Sell, kSellSoundGapSecs);
        countdown = 0;
    }
    crew->onPodsChange(-static_cast<float>(valueCoinProcess));
    // Comes after onPodsChange so that the counter shows the load with this step's pods gone.
    updatePodsTxt(static_cast<int>(std::floor(crew->currentPods)), crew->maxPods);
}

void UIManager::startCoinFx(Platform::Vec3 worldPos, int /*count*/) { StartRoutine(coinFx(worldPos)); }

namespace {

// Radius in screen pixels of the disc around the seller's screen position in which coins appear.
constexpr float kCoinScatterPx = 150;

// Where a screen pixel lies in the coin holder's space, which the coins are placed in.
Platform::Vec2 InHolder(const Platform::UiRect& holder, Platform::Vec2 screen) { return holder.ScreenToLocal(screen); }

}  // namespace

// Builds the coin under the holder, or returns null when the holder's rect, the main camera or the
// coin template is missing. The world point goes to screen pixels, is scattered there, and only
// then goes into the holder's space.
Platform::SceneObject* UIManager::SpawnCoin(Platform::Vec3 worldPos) const {
    Platform::SceneObject* holder = coinFxHolder.Get();
    const Platform::UiRect* holderRect = holder ? holder->Get<Platform::UiRect>() : nullptr;
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!holderRect || !camera || !UiCoin.IsSet()) return nullptr;
    const Platform::Vec3 onScreen = camera->WorldToScreen(worldPos);
    const Platform::Vec2 at = Platform::Vec2{onScreen.x, onScreen.y} + Platform::Random::InsideUnitCircle() * kCoinScatterPx;
    Platform::SceneObject* coin = &Platform::Instantiate(UiCoin, &holder->Tf());
    if (Platform::UiRect* rect = coin->Get<Platform::UiRect>()) rect->SetAnchoredPosition(InHolder(*holderRect, at));
    coin->Tf().SetLocalRotation(Platform::Quat{});
    // Starts at zero size, so the coin is not seen at full size before the pop-in scales it.
    coin->Tf().SetLocalScale(Platform::Vec3{});
    return coin;
}

// Plays one coin from launch to payment. worldPos is passed by value because a coroutine outlives
// its caller's arguments. A coin that could not be built, or that vanishes on the way, only loses
// its picture: the waits and the payment still run.
Platform::Routine UIManager::coinFx(Platform::Vec3 worldPos) {
    ++_coinsInFlight;
    // The coin pops in, rests, then flies to the counter; its value is read on arrival.
    Platform::Ref<Platform::SceneObject> coin = SpawnCoin(worldPos);
    for (float t = 0; t <= kCoinPopSeconds; t += Platform::Time::frameDelta()) {
        if (Platform::SceneObject* c = coin.Get())
            c->Tf().SetLocalScale(Platform::Vec3::One() * coinBounce.Evaluate(std::clamp(t / kCoinPopSeconds, 0.0f, 1.0f)));
        co_await Platform::NextFrame();
    }
    co_await Platform::WaitSeconds(kCoinPauseSeconds);
    // Looked up after the pause, so the flight starts from where the coin rests at that moment.
    Platform::UiRect* rect = coin ? coin.Get()->Get<Platform::UiRect>() : nullptr;
    const Platform::Vec2 start = rect ? rect->AnchoredPosition() : Platform::Vec2{};
    for (float t = 0; t <= kCoinFlightSeconds; t += Platform::Time::frameDelta()) {
        const float k = t / kCoinFlightSeconds;
        Platform::SceneObject* c = coin.Get();
        const Platform::SceneObject* holder = coinFxHolder.Get();
        const Platform::SceneObject* target = coinFxTargetPos.Get();
        const Platform::UiRect* holderRect = holder ? holder->Get<Platform::UiRect>() : nullptr;
        const Platform::UiRect* targetRect = target ? target->Get<Platform::UiRect>() : nullptr;
        if (c && rect && holderRect && targetRect) {
            // The target is worked out anew each frame, so the coin still heads for the counter if
            // the layout moves. Halfway, k is 0.5 and the coin is at 0.75 of its size.
            const Platform::Vec2 end = InHolder(*holderRect, targetRect->ScreenArea().Center());
            rect->SetAnchoredPosition(Platform::Vec2::Lerp(start, end, k));
            c->Tf().SetLocalScale(Platform::Vec3::Lerp(Platform::Vec3::One(), Platform::Vec3::One() * 0.5f, k));
        }
        co_await Platform::NextFrame();
    }
    GameManager* gm = GameManager::Instance();
    // A coin upgrade bought while the coin was in the air therefore counts for it. Without player
    // data a coin is worth 1.
    const int value = gm && gm->playerData ? gm->playerData->getCoinTradeValueAtCurrentLevel() : 1;
    Core::CoreGameManager* core = CoreManager();
    if (ScriptsCore::Tools::CurrencyManager* currency = core ? core->CurrencyManager() : nullptr) {
        currency->GainSoftCurrency(value);
        // Raised only together with the currency, so the level's earnings match what was credited.
        _coinsEarned += value;
    }
    Core::SoundManager::PlayMomentOfGame(Core::SoundRef::Core_GatherRuby1, kCoinSoundGapSecs);
    if (Platform::SceneObject* c = coin.Get()) Platform::Destroy(*c);
    // Pairs with the increment at the top; an early exit added between them would have to lower
    // the count as well.
    --_coinsInFlight;
}

Core::CoreGameManager* UIManager::CoreManager() const {
    // The screens know the core game by its interface; the lawn game sits above the core manager.
    return _game ? dynamic_cast<Core::CoreGameManager*>(_game) : Core::CoreGameManager::Instance();
}

void UIManager::OnClickPlay_TitleScreen() {
    BaseUIManager::OnClickPlay_TitleScreen();
    Core::SoundManager::PlayMomentOfGame(Core::SoundRef::Core_SoftClick);
    // Tests _game first, so that without one CoreManager's fallback is not used and no game is
    // started from here.
    if (Core::CoreGameManager* core = _game ? CoreManager() : nullptr) core->OnRealGameStarts();
}

void UIManager::HideDeathScreen() {
    BaseUIManager::HideDeathScreen();
    toggleLoading();
    // The end process is stopped before the new game begins, so it is not left running into the
    // next level.
    if (GameManager* gm = GameManager::Instance()) gm->stopEndProcess();
    if (_game) _game->OnNewGame();
}

void UIManager::UpdateInGameUIVisibility() {
    BaseUIManager::UpdateInGameUIVisibility();
    Core::CoreGameManager* core = CoreManager();
    if (Core::UIGroupLevel* level = UILvl.Get()) level->SetActive(core && core->IsGameRunning(), false);
}

void UIManager::updatePodsTxt(int newValue, int maxPodsValue) {
    // A count above the capacity leaves the text and colour as they were.
    if (newValue > maxPodsValue) return;
    Platform::Text* text = podsTxt.Get();
    if (!text) return;
    // An empty crew has no capacity to fill: its counter reads as empty.
    const float fill = maxPodsValue > 0 ? static_cast<float>(newValue) / static_cast<float>(maxPodsValue) : 0.0f;
    text->SetColor(gradientColor.Evaluate(fill));
    text->SetText(std::to_string(newValue) + kPodsSeparator + std::to_string(maxPodsValue));
}

// Starts the coins one by one without waiting for any to land, so their flights overlap. A count
// of 0 or less starts none.
Platform::Routine UIManager::coinFxBurst(Platform::Vec3 worldPos, int count) {
    for (int i = 0; i < count; ++i) {
        startCoinFx(worldPos, 1);
        co_await Platform::WaitSeconds(kCoinBurstGapSeconds);
    }
}

void UIManager::toggleLoading() { StartRoutine(loadingScreenTransi()); }

Platform::Routine UIManager::loadingScreenTransi() {
    SetShown(Loading, true);
    co_await Platform::WaitSeconds(kLoadingCoverSeconds);
    SetShown(Loading, false);
}

// Sets the given state; it does not flip the present one.
void UIManager::toggleShop(bool state) { SetShown(shopHolder, state); }

bool UIManager::isShopActive() const {
    const Platform::SceneObject* o = shopHolder.Get();
    return o && o->IsActiveSelf();
}

// The next sale climbs from sellRateStart again. The countdown is left alone, so pods already
// counted towards a coin are kept.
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
