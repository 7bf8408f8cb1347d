#pragma once
// The core game as the framework's folders see it. The core manager at the top of the framework
// creates, wires and ticks the managers and implements this; every folder below it reaches the
// options, the central random generator, the real level, the running and paused state and the
// managers it calls through here, never by including the core manager.
//
// The manager handles name their types only: a folder dereferences a handle when the manager's
// header sits at or below its own layer. What a lower folder must ask of a higher one is a
// query or a hook of this interface.
#include <string>

#include "platform/math/Vec.h"
#include "platform/scene/Handle.h"
#include "utils/OptionValues.h"

namespace Platform {
class SceneObject;
class Transform;
}  // namespace Platform
namespace ScriptsCore::Tools::Events {
class EventManager;
class EventManagerBehavior;
}  // namespace ScriptsCore::Tools::Events

namespace Core {

class InputManager;
class CoreData;
class CoreUIManager;
class Loader;
class SoundManager;
class SpecialEffectManager;
class CurveManager;
class ProgressSimulator;
class TransitionManager;
class SaveManager;
class TutorialManager;
class Analytics;
class QuestManager;
class CullingManager;
class TimeManager;
class TweakableManager;
class FpsManager;
class FpsManagerBehavior;
class BaseGameManager;
class BaseData;
class BaseUIManager;
class BaseCameraManager;
class InfoGamestat;

class ICoreGame {
public:
    // The running core game: the last one created and not yet destroyed.
    static ICoreGame* Instance() { return _instance; }

    // ---- Managers, wired by scene authoring ---------------------------------------------
    Platform::Ref<Core::InputManager> InputManager;
    Platform::Ref<Core::CoreData> CoreData;
    Platform::Ref<Core::CoreUIManager> UIManager;
    Platform::Ref<Core::Loader> Loader;
    Platform::Ref<Core::SoundManager> SoundManager;
    Platform::Ref<Core::SpecialEffectManager> EffectManager;
    Platform::Ref<Core::CurveManager> CurveManager;
    Platform::Ref<Core::ProgressSimulator> ProgressSimulator;  // may be empty
    Platform::Ref<Core::TransitionManager> TransitionManager;
    Platform::Ref<Core::SaveManager> SaveManager;
    Platform::Ref<Core::TutorialManager> TutoManager;
    Platform::Ref<Core::Analytics> AnalyticsManager;
    Platform::Ref<Core::QuestManager> QuestManager;
    Platform::Ref<Core::CullingManager> CullingManager;
    Platform::Ref<Core::TimeManager> TimeManager;
    Platform::Ref<Core::TweakableManager> TweakableManager;
    Platform::Ref<FpsManagerBehavior> _fpsManager;
    Platform::Ref<ScriptsCore::Tools::Events::EventManagerBehavior> _eventManager;
    Platform::Ref<BaseGameManager> GameManagerSpecific;

    bool IsPaused = false;  // written by TogglePause only
    std::string GameMode;

    // ---- Queries ------------------------------------------------------------------------
    virtual const OptionValues& GameOptions() const = 0;
    // The options of the running core game, else the published ones, else the defaults.
    static const OptionValues& CurrentOptions();
    static const OptionValues& DefaultOptions();

    virtual Core::FpsManager* FpsManager() const = 0;
    virtual ScriptsCore::Tools::Events::EventManager* EventManager() const = 0;
    virtual BaseUIManager* uiManagerSpecific() const = 0;
    virtual BaseData* AllDataSpecific() const = 0;
    virtual BaseCameraManager* cam() const = 0;
    virtual bool IsInGameTutoActive() const = 0;
    virtual bool IsPlayerPlaying() const = 0;
    virtual int RealLevel() const = 0;
    virtual float TimePlayedTotalSecs() const = 0;
    // The play time of this game: the current value of the TimePlayedSecs gamestat, which moves
    // only while the game runs and returns to 0 with every new game.
    virtual float TimeThisGame() const = 0;
    // Where special effects are parented: the data registry's effects root.
    virtual Platform::SceneObject* SpecialEffectsRoot() const = 0;
    // Where screen-space effects go: the screen controller's interactive canvas and its root of
    // screen effects; none when the scene has no screens.
    virtual Platform::Transform* InteractiveCanvasTransform() const = 0;
    virtual Platform::SceneObject* UIEffectsRoot() const = 0;
    // The game-specific manager's character position; the zero vector without a game.
    virtual Platform::Vec3 PosChar() const = 0;
    virtual bool IsGameRunning() = 0;

    // ---- Random -------------------------------------------------------------------------
    virtual double RandomDouble() = 0;
    // The running core game's next draw, setting it up offline first when needed.
    static double CentralRandomDouble();

    // ---- Operations ---------------------------------------------------------------------
    virtual void OnNewGame() = 0;
    // The level ends: completed (with its number) or failed.
    virtual void CompletedLevel(int idxLevelCompleted_) = 0;
    virtual void FailedLevel() = 0;
    virtual void TogglePause(bool isPaused_, bool isChangeTimeScale) = 0;
    // Deletes every saved preference and restarts from the first scene (the settings screen's wipe).
    virtual void OnClearPreferences() = 0;
    // Hook of the data registry: the gamestats were just read back from the local save.
    virtual void OnLocalSaveLoaded() = 0;
    // Hook of the gamestats: `valAdded_` was just added to the current value of `iGameStat_`.
    virtual void OnGameStatValueAdded(const InfoGamestat& iGameStat_, float valAdded_) = 0;

    // Makes a core game of the current scene the instance when none is, and sets up its random
    // generator and its game's offline state (tools and tests without the start-up sequence).
    static void InitOffline();

protected:
    ICoreGame() = default;
    virtual ~ICoreGame() = default;
    ICoreGame(const ICoreGame&) = delete;
    ICoreGame& operator=(const ICoreGame&) = delete;

    void BecomeInstance() { _instance = this; }
    void ResignInstance() {
        if (_instance == this) _instance = nullptr;
    }
    // The core manager's part of InitOffline: its generator and its game's offline state.
    virtual void InitOfflineSelf() = 0;
    // How InitOffline finds a core game in the current scene; registered by the core manager.
    using Finder = ICoreGame* (*)();
    static void SetOfflineFinder(Finder finder) { _finder = finder; }

private:
    static inline ICoreGame* _instance = nullptr;
    static inline Finder _finder = nullptr;
};

}  // namespace Core
