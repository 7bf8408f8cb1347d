// The core manager's queries, random draws and life-cycle operations. The start-up sequence and
// the per-frame tick are in CoreGameManagerSequences.cpp.
#include "frame/CoreGameManager.h"

#include <cmath>
#include <stdexcept>

#include "data/BaseData.h"
#include "data/CoreData.h"
#include "data/InfoGamestat.h"
#include "data/SaveManager.h"
#include "frame/BaseGameManager.h"
#include "frame/Options.h"
#include "frame/SceneLoader.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/random/RandomSeeds.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "progression/AdvancementConstant.h"
#include "progression/AdvancementEventManager.h"
#include "progression/CurrencyManager.h"
#include "progression/QuestManager.h"
#include "progression/TutorialManager.h"
#include "publishing/ads/AdsEventStrategy.h"
#include "publishing/manager/EventManagerBehavior.h"
#include "publishing/monitors/CriticalFramerateEventSender.h"
#include "publishing/monitors/FpsManagerBehavior.h"
#include "ui/CoreUIManager.h"

namespace Core {

using Platform::Log;
using ScriptsCore::Tools::AdvancementMetric;
using ScriptsCore::Tools::Events::AdsEventStrategy;

namespace {
// How the framework's InitOffline finds a core manager that is not the instance yet.
ICoreGame* FindInCurrentScene() {
    // Current() is asked for only once an engine is known to exist; without one the finder reports
    // null.
    if (!Platform::Engine::HasCurrent()) return nullptr;
    return Platform::Engine::Current().FindFirst<CoreGameManager>(true);
}
}  // namespace

// The finder is registered at construction, before OnCreate makes this object the instance, so an
// offline lookup in between can already use it.
CoreGameManager::CoreGameManager() { SetOfflineFinder(&FindInCurrentScene); }
// Defined here and not in the header: the unique_ptr members point to types the header only
// forward-declares, and deleting them needs the complete types included above.
CoreGameManager::~CoreGameManager() = default;

// Null when there is no instance, and also when the instance is some other ICoreGame.
CoreGameManager* CoreGameManager::Instance() { return dynamic_cast<CoreGameManager*>(ICoreGame::Instance()); }

void CoreGameManager::OnCreate() { BecomeInstance(); }

void CoreGameManager::OnDestroyed() { ResignInstance(); }

// ---- Queries -----------------------------------------------------------------------------

const OptionValues& CoreGameManager::GameOptions() const {
    // Sources are tried in order: live options while the application plays, the template's values,
    // live options while it does not play, the published values, then the defaults. Passing
    // !active lets the template be built only as long as no live options exist.
    Options* active = _options.Get();
    if (active && Platform::Application::Current().isPlaying()) return *active;
    // Not playing, or not yet past the start-up's options step: the registry's options template.
    if (const OptionValues* authored = PrefabOptions(!active)) return *authored;
    // Reached with live options only when the application is not playing and the template was
    // never read: PrefabOptions(false) refuses to build one, so the live values answer instead.
    if (active) return *active;
    if (const OptionValues* published = OptionValues::Published()) return *published;
    return DefaultOptions();
}

const OptionValues* CoreGameManager::PrefabOptions(bool mayBuild) const {
    // Once read, the values are returned whatever mayBuild says, and the template is not
    // instantiated again.
    if (_prefabOptions) return &*_prefabOptions;
    const Core::CoreData* data = CoreData.Get();
    // Building needs the caller's permission, a registry with a template set, and a current engine
    // to instantiate in. If one is lacking the result is null and nothing is cached, so a later
    // call can still succeed.
    if (!mayBuild || !data || !data->prefabOptions.IsSet() || !Platform::Engine::HasCurrent()) return nullptr;
    // A template is a recipe: its values are read from one scratch copy, kept, and the copy goes.
    Platform::SceneObject& scratch = Platform::Instantiate(data->prefabOptions);
    // Only the OptionValues part is copied, by value, so the cache outlives the scratch object
    // destroyed just after.
    if (const Options* o = scratch.Get<Options>()) _prefabOptions = static_cast<const OptionValues&>(*o);
    Platform::Destroy(scratch);
    // The scratch copy is already gone on this path too. Nothing is cached, so each further call
    // that may build repeats the attempt and the error.
    if (!_prefabOptions) {
        Log::Error("[CoreGameManager] the options template " + data->prefabOptions.Name() + " holds no Options");
        return nullptr;
    }
    return &*_prefabOptions;
}

Core::FpsManager* CoreGameManager::FpsManager() const { return _fpsManager.Get(); }

ScriptsCore::Tools::Events::EventManager* CoreGameManager::EventManager() const { return _eventManager.Get(); }

BaseUIManager* CoreGameManager::uiManagerSpecific() const {
    // Null until the game manager is set, as for the two accessors that follow; callers must test
    // the result.
    BaseGameManager* g = GameManagerSpecific.Get();
    return g ? g->GetUIManager() : nullptr;
}

BaseData* CoreGameManager::AllDataSpecific() const {
    BaseGameManager* g = GameManagerSpecific.Get();
    return g ? g->GetDatas() : nullptr;
}

BaseCameraManager* CoreGameManager::cam() const {
    BaseGameManager* g = GameManagerSpecific.Get();
    return g ? g->GetCameraManager() : nullptr;
}

// This query and the next go straight to the game manager, so they may be called only once
// GameManagerSpecific is set. PosChar answers zero before that.
bool CoreGameManager::IsInGameTutoActive() const { return GameManagerSpecific->IsInGameTutoActive(); }
bool CoreGameManager::IsPlayerPlaying() const { return GameManagerSpecific->IsPlayerPlaying(); }
Platform::Vec3 CoreGameManager::PosChar() const {
    BaseGameManager* game = GameManagerSpecific.Get();
    return game ? game->PosChar() : Platform::Vec3::Zero();
}

int CoreGameManager::RealLevel() const {
    // The stat is a float and levels are whole: a value of 7.9 reads as level 7.
    return static_cast<int>(std::floor(InfoGamestat::GetValueCurrentPersistent(EnumGamestatTypeStd::Level)));
}

int CoreGameManager::DisplayedLevel() const {
    const int count = GameManagerSpecific->GetNbMaxLevel();
    // Wraps the ever-growing real level onto the levels the game has: with 10 levels, real level
    // 23 gives 3 and real level 10 gives 0. A count of 0 means no wrapping, which also avoids a
    // modulo by zero.
    return count == 0 ? RealLevel() : RealLevel() % count;
}

float CoreGameManager::LevelProgression() const { return InfoGamestat::GetValueCurrent(EnumGamestatTypeStd::LevelProgress); }
// Reads the cumulated value of the stat whose current value TimeThisGame returns.
float CoreGameManager::TimePlayedTotalSecs() const {
    return InfoGamestat::GetValueCumulated(EnumGamestatTypeStd::TimePlayedSecs);
}
Platform::SceneObject* CoreGameManager::SpecialEffectsRoot() const {
    Core::CoreData* data = CoreData.Get();
    return data ? data->rootSpecialEffects.Get() : nullptr;
}

Platform::Transform* CoreGameManager::InteractiveCanvasTransform() const {
    // The UI manager and its canvas are tested in turn; either one missing gives null.
    CoreUIManager* ui = UIManager.Get();
    Platform::Canvas* canvas = ui ? ui->canvasInteractive.Get() : nullptr;
    return canvas ? &canvas->Tf() : nullptr;
}

Platform::SceneObject* CoreGameManager::UIEffectsRoot() const {
    CoreUIManager* ui = UIManager.Get();
    return ui ? ui->rootAllUIEffects.Get() : nullptr;
}

float CoreGameManager::TimeThisGame() const { return InfoGamestat::GetValueCurrent(EnumGamestatTypeStd::TimePlayedSecs); }

// Each reason is written before its test, so on a false return StoppedAt names the test that
// failed. The order matters: the loaded test comes first because the later ones use managers that
// the start-up has to find first.
bool CoreGameManager::IsGameRunning() {
    StoppedAt = "game loading";
    if (!_hasGameLoaded) return false;
    StoppedAt = "game paused or tuto";
    if (IsPaused) return false;
    StoppedAt = "instance null or loading";
    // A missing scene loader counts as not loading.
    if (SceneLoader* loader = SceneLoader::Instance(); loader && loader->IsLoadingScene) return false;
    // Not tested for null: _hasGameLoaded becomes true only at the end of the start-up, which has
    // stopped with an error if the scene gave no UIManager.
    Core::CoreUIManager& ui = *UIManager;
    StoppedAt = "showing popup";
    if (ui.IsShowingPopUp()) return false;
    StoppedAt = "showing start screen";
    if (ui.IsShowingStartScreen()) return false;
    StoppedAt = "showing end screen";
    if (ui.IsShowingDeathScreen()) return false;
    StoppedAt = "game not running";
    if (!GameManagerSpecific->IsGameRunning()) return false;
    StoppedAt = "game running !";
    return true;
}

// ---- Random ------------------------------------------------------------------------------

void CoreGameManager::CreateRandomGenerator() {
    const OptionValues& o = GameOptions();
    // emplace replaces the old generator, so with a fixed seed every rebuild restarts the same
    // sequence. The cast through int64_t sign-extends: a seed of -1 becomes the largest 64-bit
    // value.
    _randomGenerator.emplace(o.isUseFixedSeed ? static_cast<uint64_t>(static_cast<int64_t>(o.seed))
                                              : Platform::RandomSeeds::TimeSeed());
}

Platform::SeededRandom& CoreGameManager::RandomGenerator() {
    // Covers draws made before the start-up or InitOffline has built a generator.
    if (!_randomGenerator) CreateRandomGenerator();
    return *_randomGenerator;
}

double CoreGameManager::RandomDouble() { return RandomGenerator().NextDouble(); }

// For 1 to 3, a draw of 0.2 gives 1.4 and returns 1, 0.5 gives 2, and 0.8 gives 2.6 and returns 3.
// The ends each cover a quarter of the draws and 2 covers half. The difference is taken in int, so
// the span must fit one.
int CoreGameManager::RandomRange(int minIncluded, int maxIncluded) {
    // nearbyint rounds halves to even, which gives each end half the weight of an inner value.
    const double v = minIncluded + static_cast<double>(maxIncluded - minIncluded) * RandomDouble();
    return static_cast<int>(std::nearbyint(v));
}

float CoreGameManager::RandomRange(float minIncluded, float maxIncluded) {
    return (maxIncluded - minIncluded) * RandomNext() + minIncluded;
}

Platform::Vec3 CoreGameManager::RandomRange(Platform::Vec3 min, Platform::Vec3 max) {
    // Three separate draws, in the fixed order x, y, z. With a fixed seed, reordering them or
    // adding one would shift the results of the draws that follow.
    const float x = min.x + (max.x - min.x) * RandomNext();
    const float y = min.y + (max.y - min.y) * RandomNext();
    const float z = min.z + (max.z - min.z) * RandomNext();
    return {x, y, z};
}

void CoreGameManager::InitOfflineSelf() {
    // Rebuilt before the game's hook, so what the hook draws starts from a new sequence.
    CreateRandomGenerator();
    if (BaseGameManager* g = GameManagerSpecific.Get()) g->InitOffline();
}

// ---- Operations --------------------------------------------------------------------------

void CoreGameManager::OnNewGame() { StartRoutine(crtn_NewGame()); }

void CoreGameManager::OnLocalSaveLoaded() {
    // Quests are optional: the start-up sequence does not demand a QuestManager, so its absence is
    // tested here and in OnGameStatValueAdded.
    if (QuestManager) QuestManager->Load();
}

void CoreGameManager::OnGameStatValueAdded(const InfoGamestat& iGameStat_, float valAdded_) {
    if (Core::QuestManager* quests = QuestManager.Get()) quests->OnGameStatValueAdded(iGameStat_, valAdded_);
}

void CoreGameManager::OnRealGameStarts() {
    Log::Info(kMsgRealGameStarts);
    // A tutorial shown as play was pressed (the canvas's how-to-play hint) keeps the game paused
    // until it is hidden.
    const TutorialManager* tutos = TutoManager.Get();
    if (!tutos || !tutos->IsShowingTutorialPopup) TogglePause(false, false);
    // The game is told in both cases, so its hook may run while a tutorial still holds the pause.
    GameManagerSpecific->OnRealGameStarts();
}

// Sets the given state, it does not flip the current one. With isChangeTimeScale false only the
// flag and the game's hook are involved and engine time keeps its scale.
void CoreGameManager::TogglePause(bool isPaused_, bool isChangeTimeScale) {
    Log::Info(std::string(kMsgPauseTo) + (isPaused_ ? "True" : "False"));
    if (isChangeTimeScale) {
        if (isPaused_) {
            // Both values are read before they are zeroed, since the unpause restores them from
            // here: a scale of 1 comes back as 1.
            _timeScaleBeforePause = Platform::Time::scale();
            _timeScaleFixedBeforePause = Platform::Time::fixedStep();
            Platform::Time::SetScale(0);
            Platform::Time::SetFixedStep(0);
        } else {
            // -1 means nothing was saved: the engine value stays.
            if (_timeScaleBeforePause >= 0) Platform::Time::SetScale(_timeScaleBeforePause);
            if (_timeScaleFixedBeforePause >= 0) Platform::Time::SetFixedStep(_timeScaleFixedBeforePause);
        }
    }
    // IsPaused still holds the previous state during the hook, so when a paused game is resumed,
    // IsGameRunning called from the hook still answers false.
    GameManagerSpecific->TogglePause(isPaused_);
    IsPaused = isPaused_;
}

// The index argument is ignored; the level comes from the Level stat.
void CoreGameManager::CompletedLevel(int) {
    Log::Info(kMsgCompletedLevel);
    // Sent before the Level stat moves on, so whatever reads the stats while handling it still
    // finds the level just completed.
    EventManager()->SendEndLevelEvent(true);
    _adsEventStrategy->SendAdEventIfAppropriate(AdsEventStrategy::AdType::Interstitial);
    if (RealLevel() == GameManagerSpecific->GetNbMaxLevel() && !SaveManager->FinishedGame())
        EventManager()->SendFinishAllLevelsEvent();
    InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Level, 1);
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, 0);
    // The game comes last: in its handler RealLevel() already gives the next level and the
    // progress is back to 0.
    GameManagerSpecific->CompletedLevel();
}

void CoreGameManager::FailedLevel() {
    // A death is counted only while the player is still marked as playing; the events and the
    // game's handler below run regardless. Level is left as it is, so the next game starts on the
    // same one.
    if (GameManagerSpecific->IsPlayerPlaying()) InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Death, 1);
    EventManager()->SendEndLevelEvent(false);
    _adsEventStrategy->SendAdEventIfAppropriate(AdsEventStrategy::AdType::Interstitial);
    GameManagerSpecific->FailedLevel();
}

void CoreGameManager::SendInterstitialEvent() {
    _adsEventStrategy->SendAdEventIfAppropriate(AdsEventStrategy::AdType::Interstitial);
}

void CoreGameManager::OnTutorialHide(InfoTutorial& iTutoShown_, bool isChain_) {
    GameManagerSpecific->OnTutorialHide(iTutoShown_, isChain_);
}

// The collider's type selects the overload; the 2D one leads to a game handler with a name of its
// own. ColliderLink does not pass through these four, it calls the game manager directly.
bool CoreGameManager::OnFinalTriggerEnter(ColliderLink& link, Platform::Collider2D& other) {
    return GameManagerSpecific->OnFinalTriggerEnter2D(link, other);
}
bool CoreGameManager::OnFinalTriggerEnter(ColliderLink& link, Platform::Collider& other) {
    return GameManagerSpecific->OnFinalTriggerEnter(link, other);
}
bool CoreGameManager::OnFinalTriggerStay(ColliderLink& link, Platform::Collider& other) {
    return GameManagerSpecific->OnFinalTriggerStay(link, other);
}
bool CoreGameManager::OnFinalCollisionEnter(ColliderLink& link, const Platform::Collision& collision) {
    return GameManagerSpecific->OnFinalCollisionEnter(link, collision);
}

void CoreGameManager::ReloadEverything() { Platform::Scenes::Load(0); }

void CoreGameManager::OnClearPreferences() {
    // Wiped before the load is requested, so the reloaded scene's start-up finds the preferences
    // already empty.
    Platform::Preferences::Current().DeleteAll();
    Platform::Scenes::Load(0);
}

// Needs _advancementEventManager, which the start-up creates before it runs the game's
// coroutineLoadAtStart. That routine is therefore a fitting place for this call, and early enough
// to avoid the "not set up" warning. Each call adds another pair of listeners.
void CoreGameManager::SetupAdvancementStrategy(AdvancementMetric metric, const std::optional<std::vector<float>>& milestones,
                                               float milestoneStep) {
    using ScriptsCore::Tools::AdvancementConstant;
    EnumGamestatTypeStd followed;
    std::vector<float> list;
    float step = milestoneStep;
    switch (metric) {
        case AdvancementMetric::Score:
            followed = EnumGamestatTypeStd::Score;
            // Only an absent list selects the defaults, and milestoneStep is then ignored. An
            // empty list counts as given and goes on with the caller's step.
            list = milestones.value_or(AdvancementConstant::DEFAULT_SCORE_ADVANCEMENT_STRATEGY);
            if (!milestones) step = AdvancementConstant::DEFAULT_SCORE_STEP;
            break;
        case AdvancementMetric::Progress:
            followed = EnumGamestatTypeStd::LevelProgress;
            list = milestones.value_or(AdvancementConstant::DEFAULT_PROGRESS_ADVANCEMENT_STRATEGY);
            if (!milestones) step = AdvancementConstant::DEFAULT_PROGRESS_STEP;
            break;
        // Thrown before Init and before both subscriptions, so an unknown metric leaves nothing
        // half set up.
        default: throw std::out_of_range("metric");
    }
    ScriptsCore::Tools::AdvancementEventManager* advancement = _advancementEventManager.get();
    advancement->Init(metric, list, step);
    // First half of the chain: a change of the followed stat feeds the new value to the
    // advancement manager. The lambda keeps a raw pointer, so the manager must stay alive as long
    // as the stat can raise changes.
    InfoGamestat::GetGameStat(followed).OnValueCurrentChanged.Add([advancement](float, float newVal_) {
        if (advancement->IsInit()) advancement->UpdateMetric(newVal_);
    });
    // Second half: when the advancement manager reports a step passed, the matching analytics
    // event goes out. The event manager is looked up at that moment, not captured.
    advancement->SubscribeOnMetricStepPassed([this](AdvancementMetric metricTracked, float, float) {
        switch (metricTracked) {
            case AdvancementMetric::Score: EventManager()->SendLevelScoreChangeEvent(); break;
            case AdvancementMetric::Progress: EventManager()->SendLevelProgressChangeEvent(); break;
            default: throw std::out_of_range("metricTracked");
        }
    });
}

}  // namespace Core
