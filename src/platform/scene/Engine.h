#pragma once
// The engine's scene layer: owns the scenes and their objects, the per-frame lists, the routine
// scheduler and the clock, and runs one frame in the fixed order game code relies on.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/input/InputSource.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/EngineServer.h"
#include "platform/scene/FrameList.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneOperation.h"
#include "platform/scene/Template.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

namespace Platform {

using SceneBuilder = std::function<void(Scene&)>;

// An engine-wide service (audio, physics…) created on first use and destroyed with the engine,
// after every scene has been torn down.
class EngineService {
public:
    virtual ~EngineService() = default;
};

class Engine {
public:
    // Headless by default: a virtual clock advancing one target-frame-rate step per frame.
    Engine();
    explicit Engine(std::unique_ptr<Clock> clock);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame: input, fixed steps, first frames and frames, routines, late frames, end of
    // frame, rendering.
    void Step();
    void RunFrames(int count);
    bool InFrame() const { return _inFrame; }

    Clock& GetClock() { return *_clock; }
    TimeState& TimeData() { return _time; }
    RoutineScheduler& Routines() { return _routines; }
    // The source of raw input events (a window driver, a script, a replay); none means no input.
    void SetInputSource(InputSource* source) { _input = source; }
    void AddServer(EngineServer& server);
    void RemoveServer(EngineServer& server);

    // The engine's one instance of a service type; T is constructed from the engine.
    template <class T>
    T& Service() {
        for (auto& [type, service] : _services)
            if (type == std::type_index(typeid(T))) return static_cast<T&>(*service);
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        _services.emplace_back(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }

    // Scenes.
    void RegisterScene(int index, std::string name, SceneBuilder builder);
    int SceneIndexOf(std::string_view name) const;
    void LoadScene(int index);
    SceneOperationPtr LoadSceneInBackground(int index, bool additive);
    SceneOperationPtr UnloadSceneInBackground(std::string_view name);
    Scene* ActiveScene() const { return _active; }
    void SetActiveScene(Scene& scene) { _active = &scene; }
    Scene* FindScene(std::string_view name) const;
    std::vector<Scene*> LoadedScenes() const;  // without the scene of objects kept across loads
    // Scene builds that threw (logged; the scene holds what was built before): a run with one
    // is not a success.
    int FailedSceneBuilds() const { return _failedSceneBuilds; }
    Scene& KeptScene() { return *_kept; }

    // Objects.
    SceneObject& CreateObject(std::string name, Transform* parent);
    SceneObject& Instantiate(const Template& t, Transform* parent = nullptr);
    SceneObject& Instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent = nullptr);
    void Destroy(SceneObject& object);
    void Destroy(SceneObject& object, float delaySeconds);
    void Destroy(Component& component);
    size_t ObjectCount() const { return _objectCount; }

    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (Scene* s : AllScenes())
            if (T* p = s->FindFirst<T>(includeInactive)) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* s : AllScenes()) s->CollectAll<T>(includeInactive, out);
        return out;
    }

    // Counts of components visited each frame; they show that idle objects cost nothing.
    size_t FrameListSize() const { return _frameList.LiveCount(); }

private:
    friend class SceneObject;
    friend class Component;

    struct DelayedDestroy {
        Ref<SceneObject> object;
        double due;
    };

    std::vector<Scene*> AllScenes() const;
    Scene& TargetScene();
    SceneObject& Build(const Template& t, Transform* parent, const std::pair<Vec3, Quat>* pose);
    size_t BeginBatch();
    void EndBatch(size_t mark);
    void OnComponentAttached(Component& c);
    void CreateComponent(Component& c);
    void UpdateActivation(Component& c);
    void RefreshHierarchy(SceneObject& o);
    void Register(Component& c);
    void Unregister(Component& c);
    template <class F>
    void ForEachServer(F&& call);
    void RunFixedSteps();
    void RunFirstFrames();
    void RunPass(FrameList& list, int slot, uint8_t bit, void (Component::*callback)(), const char* name);
    void EndOfFrame();
    void DestroyNow(SceneObject& root);
    void DestroyComponentNow(Component& c);
    void DestroyQueued();
    void AdvanceSceneOperations();
    bool BuildScene(int index, bool additive);
    void UnloadScene(Scene& scene);
    void CompactLists();
    void Invoke(Component& c, void (Component::*callback)(), const char* name);

    std::unique_ptr<Clock> _clock;
    TimeState _time;
    double _lastClock = 0;
    double _accumulator = 0;
    bool _inFrame = false;
    RoutineScheduler _routines;
    std::vector<EngineServer*> _servers;
    InputSource* _input = nullptr;
    std::vector<InputEvent> _inputEvents;

    struct SceneDefinition {
        int index;
        std::string name;
        SceneBuilder builder;
    };
    std::vector<SceneDefinition> _definitions;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _kept;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    int _failedSceneBuilds = 0;
    std::vector<SceneOperationPtr> _operations;
    std::optional<int> _pendingLoad;

    FrameList _frameList{0};
    FrameList _fixedList{1};
    FrameList _lateList{2};
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Component*> _pendingCreate;
    int _batchDepth = 0;
    std::vector<Ref<SceneObject>> _destroyQueue;
    std::vector<Ref<Component>> _componentDestroyQueue;
    std::vector<DelayedDestroy> _delayed;
    size_t _objectCount = 0;
    Engine* _previous = nullptr;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineService>>> _services;
};

}  // namespace Platform
