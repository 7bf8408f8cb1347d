#pragma once
// The spine of the framework: the one scene object that owns every framework manager, runs the
// start-up sequence and the per-frame tick of all of them in fixed orders, routes the game's life
// cycle (new game, real start, completed or failed level, pause), owns the seeded random
// generator and answers whether the game is running.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/CoroutineLauncher.h"
#include "platform/math/Vec.h"
#include "platform/random/SeededRandom.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "progression/AdvancementMetric.h"
#include "utils/ICoreGame.h"

namespace ScriptsCore::Tools {
class CurrencyManager;
class AdvancementEventManager;
}  // namespace ScriptsCore::Tools
namespace ScriptsCore::Tools::Events {
class EventManager;
class EventManagerBehavior;
class AdsEventStrategy;
class CriticalFramerateEventSender;
}  // namespace ScriptsCore::Tools::Events

namespace Core {

class Options;
class ColliderLink;
class InfoTutorial;

class CoreGameManager : public Platform::Component, public ScriptsCore::Tools::CoroutineLauncher, public ICoreGame {
public:
    CoreGameManager();
    ~CoreGameManager() override;

    // The running core manager; lower folders use ICoreGame::Instance().
    static CoreGameManager* Instance();

    std::string_view StoppedAt;  // reason of the last IsGameRunning evaluation

    // ---- Queries ------------------------------------------------------------------------
    // The active options while the engine plays; otherwise the data registry's options template.
    const OptionValues& GameOptions() const override;

    Core::FpsManager* FpsManager() const override;
    ScriptsCore::Tools::Events::EventManager* EventManager() const override;
    ScriptsCore::Tools::CurrencyManager* CurrencyManager() const { return _currencyManager.get(); }
    ScriptsCore::Tools::Events::AdsEventStrategy* AdsEventStrategy() const { return _adsEventStrategy.get(); }
    ScriptsCore::Tools::AdvancementEventManager* AdvancementEventManager() const { return _advancementEventManager.get(); }
    ScriptsCore::Tools::Events::CriticalFramerateEventSender* CriticalFramerateEventSender() const {
        return _criticalFramerateEventSender.get();
    }
    BaseUIManager* uiManagerSpecific() const override;
    BaseData* AllDataSpecific() const override;
    BaseCameraManager* cam() const override;
    bool IsInGameTutoActive() const override;
    bool IsPlayerPlaying() const override;
    Platform::Vec3 PosChar() const override;

    int RealLevel() const override;
    int DisplayedLevel() const;
    float LevelProgression() const;
    float TimePlayedTotalSecs() const override;
    Platform::SceneObject* SpecialEffectsRoot() const override;
    Platform::Transform* InteractiveCanvasTransform() const override;
    Platform::SceneObject* UIEffectsRoot() const override;
    float TimeThisGame() const override;
    bool HasGameLoaded() const { return _hasGameLoaded; }

    // Writes its reason into StoppedAt before each test.
    bool IsGameRunning() override;

    // ---- Random -------------------------------------------------------------------------
    Platform::SeededRandom& RandomGenerator();
    double RandomDouble() override;
    float RandomNext() { return static_cast<float>(RandomDouble()); }
    bool RandomBool() { return RandomDouble() > 0.5; }
    // Both ends included, each with half the weight of an inner value.
    int RandomRange(int minIncluded, int maxIncluded);
    float RandomRange(float minIncluded, float maxIncluded);
    Platform::Vec3 RandomRange(Platform::Vec3 min, Platform::Vec3 max);

    // ---- Operations ---------------------------------------------------------------------
    void OnNewGame() override;
    void OnRealGameStarts();
    void TogglePause(bool isPaused_, bool isChangeTimeScale) override;
    void OnLocalSaveLoaded() override;
    void OnGameStatValueAdded(const InfoGamestat& iGameStat_, float valAdded_) override;
    void CompletedLevel(int idxLevelCompleted_) override;
    void FailedLevel() override;
    void SendInterstitialEvent();
    void OnTutorialHide(InfoTutorial& iTutoShown_, bool isChain_);
    bool OnFinalTriggerEnter(ColliderLink& link, Platform::Collider2D& other);
    bool OnFinalTriggerEnter(ColliderLink& link, Platform::Collider& other);
    bool OnFinalTriggerStay(ColliderLink& link, Platform::Collider& other);
    bool OnFinalCollisionEnter(ColliderLink& link, const Platform::Collision& collision);
    void ReloadEverything();
    void OnClearPreferences() override;
    // `milestones` absent: the metric's default milestones and step.
    void SetupAdvancementStrategy(ScriptsCore::Tools::AdvancementMetric metric,
                                  const std::optional<std::vector<float>>& milestones, float milestoneStep);

    Platform::RoutineHandle StartCoroutineTask(Platform::Routine routine) override { return StartRoutine(std::move(routine)); }
    void StopCoroutineTask(Platform::RoutineHandle handle) override { StopRoutine(handle); }

    // ---- Routines -----------------------------------------------------------------------
    Platform::Routine coroutineLoadAtStart();
    Platform::Routine crtn_NewGame();

    // Exact texts of the sequences.
    static constexpr const char* kMsgAdvancementNotSetUp =
        "[AdvancementStrategy] You haven't called CoreGameManager.SetupAdvancementStrategy(), is this intended ?";
    static constexpr const char* kMsgPauseTo = "-------------Pause to :";
    static constexpr const char* kMsgRealGameStarts = "Real game starts here";
    static constexpr const char* kMsgCompletedLevel = "Completed level !";

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnDestroyed() override;
    void InitOfflineSelf() override;

private:
    void CreateRandomGenerator();
    void WireAndInitBeforeLoading();
    void InitManagers();
    // The per-frame tick, skipped while the loader reports loading.
    void Tick();

    // The options template's values, read once: at the start-up's options step, or earlier when
    // asked before it (`mayBuild`; never while the application ends, when nothing may be built).
    const OptionValues* PrefabOptions(bool mayBuild) const;

    Platform::Ref<Options> _options;
    mutable std::optional<OptionValues> _prefabOptions;
    std::unique_ptr<ScriptsCore::Tools::CurrencyManager> _currencyManager;
    std::unique_ptr<ScriptsCore::Tools::AdvancementEventManager> _advancementEventManager;
    std::unique_ptr<ScriptsCore::Tools::Events::AdsEventStrategy> _adsEventStrategy;
    std::unique_ptr<ScriptsCore::Tools::Events::CriticalFramerateEventSender> _criticalFramerateEventSender;
    std::optional<Platform::SeededRandom> _randomGenerator;
    bool _hasGameLoaded = false;
    float _timeScaleBeforePause = -1;
    float _timeScaleFixedBeforePause = -1;
};

}  // namespace Core
