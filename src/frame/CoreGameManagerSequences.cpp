// The core manager's fixed sequences: load at start, new game and the per-frame tick.
#include <charconv>
#include <stdexcept>

#include "data/CoreData.h"
#include "data/InfoGamestat.h"
#include "data/SaveManager.h"
#include "devtools/TweakableManager.h"
#include "frame/BaseGameManager.h"
#include "frame/CoreGameManager.h"
#include "frame/Loader.h"
#include "frame/Options.h"
#include "frame/SceneLoader.h"
#include "frame/TimeManager.h"
#include "input/CurveManager.h"
#include "input/InputManager.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/services/OutsideServices.h"
#include "platform/time/Time.h"
#include "presentation/CullingManager.h"
#include "presentation/SoundManager.h"
#include "presentation/SpecialEffectManager.h"
#include "presentation/TransitionManager.h"
#include "progression/AdvancementEventManagerImpl.h"
#include "progression/CurrencyManagerImpl.h"
#include "progression/TutorialManager.h"
#include "publishing/ads/AdsEventStrategyImpl.h"
#include "publishing/analytics/Analytics.h"
#include "publishing/manager/EventManagerBehavior.h"
#include "publishing/monitors/CriticalFramerateEventSenderImpl.h"
#include "publishing/monitors/FpsManagerBehavior.h"
#include "ui/CoreUIManager.h"
#include "utils/MathTools.h"

namespace Core {

using Platform::Log;
using Platform::NextFrame;
using Platform::Routine;

namespace {

// Used for the analytics service only; the critical framerate sender gets its own limit from the
// options.
constexpr int kAnalyticsCriticalFps = 30;

// "iOS 14.5" and later: the only platform where tracking transparency is asked for.
bool IsIosAtLeast(int major, int minor) {
    const Platform::Application& app = Platform::Application::Current();
    constexpr std::string_view prefix = "iOS ";
    const std::string& os = app.osVersion();
    // A desktop system, or a version text that does not begin with the prefix, is answered with
    // false.
    if (!app.isMobile() || os.rfind(prefix, 0) != 0) return false;
    int maj = 0, min = 0;
    const char* p = os.data() + prefix.size();
    const char* end = os.data() + os.size();
    // "iOS 14.5.1" reads as 14 and 5, because parsing stops at the second dot. "iOS 15" leaves the
    // minor at 0 and still passes a 14.5 test on its major, while "iOS 14" reads as 14.0 and fails
    // it.
    auto r = std::from_chars(p, end, maj);
    if (r.ec != std::errc()) return false;
    if (r.ptr < end && *r.ptr == '.') std::from_chars(r.ptr + 1, end, min);
    return maj > major || (maj == major && min >= minor);
}

int BuildNumber() {
    // The last number of the application version ("0.1.7" gives 7).
    const std::string& v = Platform::Application::Current().version();
    const size_t dot = v.find_last_of('.');
    int n = 0;
    // A version without a dot is taken whole: "12" gives 12.
    const std::string_view tail = dot == std::string::npos ? std::string_view(v) : std::string_view(v).substr(dot + 1);
    // The parse result is not tested because n keeps its 0 when the tail does not start with a
    // digit: "1.2.beta" gives 0, "1.2.7b" gives 7.
    std::from_chars(tail.data(), tail.data() + tail.size(), n);
    return n;
}

// A manager the scene must provide; a missing one stops the sequence with a clear error.
template <class T>
T& Need(const Platform::Ref<T>& ref, const char* field) {
    // Returning a reference spares the caller a null test. Once a manager has passed here, the
    // later steps and the tick use its Ref directly, so a manager newly used there needs a Need
    // call in the start-up first.
    T* p = ref.Get();
    if (!p) throw std::logic_error(std::string("[CoreGameManager] the scene does not provide ") + field);
    return *p;
}

}  // namespace

void CoreGameManager::OnFirstFrame() {
    // The scene loader, if there is one, is given this manager before the start-up routine is
    // launched.
    if (SceneLoader* loader = SceneLoader::Instance()) loader->Game = this;
    StartRoutine(coroutineLoadAtStart());
}

// Prepares what must work before the loading begins. It runs after the options step, so an Init
// that asks for GameOptions() gets the live ones.
void CoreGameManager::WireAndInitBeforeLoading() {
    MathTools::Init();
    Need(SaveManager, "SaveManager").Init(*this);
    Need(AnalyticsManager, "AnalyticsManager").Init(*this);
    Need(CurveManager, "CurveManager").Init();
    Need(CullingManager, "CullingManager").Init(*this, -1);
    Need(TimeManager, "TimeManager").Init(*this);
    // Must follow SaveManager's Init and precede LoadFromLocalSave, so the save's version is
    // checked before its content is read.
    SaveManager->CheckSaveVersion();
    // Comes last, as the start-up awaits StartLoading on it straight afterwards.
    Need(Loader, "Loader").Init(*this);
}

// Runs once StartLoading has completed. A manager missing from the scene throws here and ends the
// start-up at that point, with the ones above it already initialised.
void CoreGameManager::InitManagers() {
    Need(TutoManager, "TutoManager").Init(*this);
    Need(CoreData, "CoreData").Init(*this);
    Need(EffectManager, "EffectManager").Init(*this);
    Need(TransitionManager, "TransitionManager").Init(*this);
    Need(_fpsManager, "_fpsManager").Init();
    Need(InputManager, "InputManager").Init(*this);
    Need(UIManager, "UIManager").Init(*this);
    Need(TweakableManager, "TweakableManager").Init(*this);
    // The pools wait until the managers above are initialised, CoreData itself among them.
    CoreData->InitAllPools();
    // The event manager must be ready when this method returns: the ads strategy and the framerate
    // sender receive it in the next steps.
    Need(_eventManager, "_eventManager").Init(*this, GameOptions().isRelease);
}

// The numbered order is a chain of dependencies, each step relying on earlier ones. An exception
// at any step leaves _hasGameLoaded false, so IsGameRunning goes on answering false with "game
// loading" as the reason.
Routine CoreGameManager::coroutineLoadAtStart() {
    using namespace ScriptsCore::Tools;
    co_await NextFrame();  // 1

    Platform::AnalyticsService& analytics = Platform::OutsideServices::Of(Platform::Engine::Current()).Analytics();  // 2
    Platform::AnalyticsSettings settings;
    settings.buildNumber = std::to_string(BuildNumber());
    settings.criticalFpsThreshold = kAnalyticsCriticalFps;
    settings.submitErrors = true;
    settings.submitAverageFps = true;
    settings.submitCriticalFps = true;
    analytics.Configure(settings);
    analytics.Initialize();
    analytics.SubscribeToAdImpressions();

    // Caches the template's values while building is still allowed; GameOptions() can then fall
    // back on them when the application is no longer playing.
    PrefabOptions(true);  // 3
    // An Options object that already exists is adopted as it is; otherwise one is made from the
    // template and initialised here.
    if (Options* published = Options::Instance()) {
        _options = published;
    } else {
        Platform::SceneObject& made = Platform::Instantiate(Need(CoreData, "CoreData").prefabOptions);
        Options* created = made.Get<Options>();
        if (!created) throw std::logic_error("[CoreGameManager] the options template holds no Options");
        created->Init();
        // Assigned only after Init, so GameOptions() does not hand out options that are half
        // prepared.
        _options = created;
    }
    // Must follow the options step, because the seed choice is read from the live options. It
    // replaces a generator built by an earlier draw.
    CreateRandomGenerator();                                                                       // 4
    _criticalFramerateEventSender = std::make_unique<Events::CriticalFramerateEventSenderImpl>();  // 5
    WireAndInitBeforeLoading();                                                                    // 6
    co_await Loader->StartLoading(5, {}, EnumLoadingType::LoadAtInit);                             // 7
    InitManagers();                                                                                // 8
    // Created before the game's own load, which can then call SetupAdvancementStrategy.
    _advancementEventManager = std::make_unique<AdvancementEventManagerImpl>();                    // 9
    _adsEventStrategy = std::make_unique<Events::AdsEventStrategyImpl>(EventManager());
    // The sender has existed since step 5, but its Init waits until here because it takes the
    // event and fps managers initialised in step 8.
    _criticalFramerateEventSender->Init(EventManager(), this, FpsManager(), GameOptions().CriticalFpsLimit,  // 10
                                        GameOptions().isRelease);
    co_await Loader->UpdateLoadingOneStep();                                                // 11
    // Needs CoreData's Init from step 8, and comes before the game's load so that the game finds
    // the saved values in place.
    CoreData->LoadFromLocalSave();                                                          // 12
    co_await Need(GameManagerSpecific, "GameManagerSpecific").coroutineLoadAtStart(*this);  // 13
    co_await Loader->UpdateLoadingOneStep();                                                // 14
    Need(SoundManager, "SoundManager").Init(*this);                                         // 15
    // Works on the soft and hard currency stats through pointers into CoreData. CurrencyManager()
    // returns null up to this step, so also during the game's own load in step 13.
    _currencyManager = std::make_unique<CurrencyManagerImpl>(                               // 16
        EventManager(), &CoreData->getInfoGamestat(EnumGamestatTypeStd::SoftCurrency),
        &CoreData->getInfoGamestat(EnumGamestatTypeStd::HardCurrency));
    EventManager()->SendApplicationStartEvent(GameManagerSpecific->GetNbMaxLevel());  // 17
    // Only a warning: the start-up goes on, and crtn_NewGame skips the advancement reset.
    if (!_advancementEventManager->IsInit()) Log::Warning(kMsgAdvancementNotSetUp);   // 18
    TogglePause(false, false);                                                        // 19
    // Awaited, not launched with OnNewGame, so the first game is fully prepared before the loading
    // ends.
    co_await crtn_NewGame();                                                          // 20
    if (IsIosAtLeast(14, 5)) EventManager()->EnableTrackingTransparency(true);        // 21
    Loader->EndLoading();                                                             // 22
    // Set last: from here on IsGameRunning can answer true, and it relies on the managers found
    // above.
    _hasGameLoaded = true;
}

// Shared by the start-up, which awaits it, and OnNewGame, which launches it as a routine of its
// own.
Routine CoreGameManager::crtn_NewGame() {
    // A new generator for each game: with a fixed seed every game draws the same sequence, without
    // one each takes a new time seed.
    CreateRandomGenerator();                               // 1
    Need(CoreData, "CoreData").Reset();                    // 2
    Need(TransitionManager, "TransitionManager").Reset();  // 3
    Need(UIManager, "UIManager").Reset();
    Need(TimeManager, "TimeManager").Reset();
    // Passed over when the game has not called SetupAdvancementStrategy, as there is then nothing
    // to reset.
    if (_advancementEventManager && _advancementEventManager->IsInit()) _advancementEventManager->Reset();  // 4
    // Both stats are set after the resets and before the game's routine, which therefore already
    // sees the new game counted and the progress at 0.
    InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::NbGames, 1);                                       // 5
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, 0);
    co_await Need(GameManagerSpecific, "GameManagerSpecific").ctrn_NewGame();  // 6
    // Read after the game's routine has finished, so a level changed there is the one reported.
    // This is the real level, not the wrapped one: a game with 10 levels can be asked about level
    // 23 and must cope with it.
    const int level = RealLevel();                                             // 7
    EventManager()->SendStartLevelEvent(GameManagerSpecific->GetNbMaxObstacleForLevel(level),
                                        GameManagerSpecific->GetNbMaxBonusForLevel(level));
}

void CoreGameManager::OnFrame() {
    Core::Loader* loader = Loader.Get();
    // Without a loader, or while it loads, no manager is updated; this keeps Tick away from
    // managers that the start-up has not yet found.
    if (!loader || loader->IsLoading()) return;  // 1
    Tick();
}

void CoreGameManager::Tick() {
    const float dt = Platform::Time::frameDelta();
    Core::CoreData& data = *CoreData;
    // Grows on every tick, paused or not, whereas the played time below grows only while the game
    // runs.
    data.getInfoGamestat(EnumGamestatTypeStd::TimeSinceAppLaunchSecs).AddToValueCurrent(dt);               // 2
    // This call also refreshes StoppedAt on each tick, so the text stays current even if nothing
    // else asks.
    if (IsGameRunning()) data.getInfoGamestat(EnumGamestatTypeStd::TimePlayedSecs).AddToValueCurrent(dt);  // 3
    _adsEventStrategy->UpdateTime(dt);                                                                     // 4
    SoundManager->DoUpdate();                                                                              // 5
    InputManager->DoUpdate();                                                                              // 6
    TutoManager->DoUpdate();                                                                               // 7
    TimeManager->DoUpdate();                                                                               // 8
    // The game follows input, tutorials and time, so it acts on this frame's values; data, UI and
    // culling come after it and see what it changed.
    GameManagerSpecific->DoUpdate();                                                                       // 9
    data.DoUpdate();                                                                                       // 10
    UIManager->DoUpdate();                                                                                 // 11
    CullingManager->UpdateCullingGroup();                                                                  // 12
    // Kept after all other updates, so what it changes in the input state cannot affect them
    // within the same tick.
    InputManager->DoUpdateAfterAll();                                                                      // 13
}

// Pause does not stop this step either: a game that must hold still asks IsGameRunning() in its
// own DoFixedUpdate. The null test is needed because steps can arrive before the start-up has
// checked for the game manager.
void CoreGameManager::OnFixedStep() {
    // No loading guard: the game's physics step runs from the first fixed step on.
    if (BaseGameManager* g = GameManagerSpecific.Get()) g->DoFixedUpdate();
}

}  // namespace Core
