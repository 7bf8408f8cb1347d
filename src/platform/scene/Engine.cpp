/*
 * Runs the frame loop and owns the scenes, their objects and the order of component callbacks.
 * Step updates time and input, then runs fixed steps, first frames, frame callbacks, routines and
 * late callbacks, and ends with queued destruction, scene changes and rendering. Activation
 * changes pass through UpdateActivation, which keeps the pass lists, routines and callbacks in
 * agreement. Creation is batched so that a template or scene is put together before its components
 * are called, and destruction requested during a frame waits until its end.
 */
#include "platform/scene/Engine.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/ExceptionReport.h"

namespace Platform {
namespace {
Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}
}  // namespace

Engine::Engine() : Engine(std::make_unique<VirtualClock>()) {}

Engine::Engine(std::unique_ptr<Clock> clock)
    : _clock(std::move(clock)), _kept(std::make_unique<Scene>(-1, "KeptAcrossLoads")) {
    // Engines nest: the new one becomes current and the destructor hands back to the previous one,
    // so they must be destroyed in reverse order of creation.
    _previous = CurrentEngine();
    CurrentEngine() = this;
    Time::Bind(&_time);
    _lastClock = _clock->Now();
}

Engine::~Engine() {
    // Tear everything down with the usual callbacks, newest scenes last.
    while (!_scenes.empty()) UnloadScene(*_scenes.back());
    // The kept scene is emptied but not freed here. The callbacks run so far may have queued more
    // destruction, which the next call drains while services and servers still exist.
    UnloadScene(*_kept);
    DestroyQueued();
    _scenes.clear();
    while (!_services.empty()) _services.pop_back();  // newest first
    _servers.clear();
    CurrentEngine() = _previous;
    Time::Bind(_previous ? &_previous->_time : nullptr);
}

Engine& Engine::Current() { return *CurrentEngine(); }
bool Engine::HasCurrent() { return CurrentEngine() != nullptr; }

// Servers are held by plain pointer, so one must be removed before it is destroyed.
void Engine::AddServer(EngineServer& server) { _servers.push_back(&server); }
void Engine::RemoveServer(EngineServer& server) { std::erase(_servers, &server); }

// ---- Frame -------------------------------------------------------------------------------

template <class F>
void Engine::ForEachServer(F&& call) {
    // By index: a server may be added while the servers take their turn.
    for (size_t i = 0; i < _servers.size(); ++i) call(*_servers[i]);
}

void Engine::Step() {
    _inFrame = true;
    _clock->BeginFrame(_time.targetFrameRate);
    double now = _clock->Now();
    double real = now - _lastClock;
    _lastClock = now;
    ++_time.frameCount;
    _time.realFrameDelta = static_cast<float>(real);
    _time.realTime = now;
    // Long frames are cut off before scaling: with a maximum of 0.1 and a scale of 0.5, a real
    // frame of 0.3 s advances game time by 0.05 s. The real delta and real time stay uncut.
    _time.frameDelta = static_cast<float>(std::min<double>(real, _time.maximumDelta)) * _time.scale;
    _time.time += _time.frameDelta;

    _inputEvents.clear();
    if (_input) _input->Poll(static_cast<int>(_time.frameCount), _inputEvents);
    Input::State().BeginFrame(_inputEvents);
    ForEachServer([&](EngineServer& s) { s.OnInput(); });
    // Fixed steps come before first frames, so a newly activated component gets its first
    // OnFixedStep in a later frame than its OnFirstFrame.
    RunFixedSteps();
    RunFirstFrames();
    RunPass(_frameList, 0, Component::kFrame, &Component::OnFrame, "OnFrame");
    ForEachServer([&](EngineServer& s) { s.OnAfterFrame(); });
    _routines.ResumeReady(_time.frameCount, _time.time, _time.realTime);
    RunPass(_lateList, 2, Component::kLate, &Component::OnLateFrame, "OnLateFrame");
    ForEachServer([&](EngineServer& s) { s.OnAfterLateFrame(); });
    EndOfFrame();
    ForEachServer([&](EngineServer& s) { s.OnRender(); });
    _inFrame = false;
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Step();
}

void Engine::RunFixedSteps() {
    // Time left over carries to the next frame: with a step of 0.02 s, a delta of 0.05 s runs two
    // steps and leaves 0.01 s.
    _accumulator += _time.frameDelta;
    const double step = _time.fixedStep;
    if (step <= 0) {
        _accumulator = 0;  // a zero fixed step (a time-stopping pause) runs no physics
        return;
    }
    // The small slack keeps 60 frames of 1/60 s from losing a 0.02 s step to rounding.
    while (_accumulator + 1e-9 >= step) {
        _accumulator -= step;
        _time.inFixedStep = true;
        RunPass(_fixedList, 1, Component::kFixed, &Component::OnFixedStep, "OnFixedStep");
        ForEachServer([&](EngineServer& s) { s.OnFixedStep(static_cast<float>(step)); });
        _time.inFixedStep = false;
    }
}

void Engine::Invoke(Component& c, void (Component::*callback)(), const char* name) {
    try {
        (c.*callback)();
    } catch (...) {
        ReportException(std::current_exception(), name, &c);
    }
}

void Engine::RunFirstFrames() {
    if (_pendingStart.empty()) return;
    std::vector<Ref<Component>> batch;
    // Swapped out so that components activated by these callbacks wait for the next frame. One
    // that is inactive by its turn is dropped, and its next activation queues it again.
    batch.swap(_pendingStart);
    for (auto& ref : batch) {
        Component* c = ref.Get();
        if (!c || !c->_active || c->_started) continue;
        c->_started = true;
        Invoke(*c, &Component::OnFirstFrame, "OnFirstFrame");
    }
}

void Engine::RunPass(FrameList& list, int slot, uint8_t bit, void (Component::*callback)(), const char* name) {
    // The length is read once, so entries added past it during the pass are not visited in it.
    // Destroy only queues, so a component can still be read after its callback asked for its own
    // destruction.
    const size_t n = list.Size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list.At(i);
        if (!c || !c->_started) continue;  // first frame comes before any per-frame call
        Invoke(*c, callback, name);
        // The base callback clears its bit: that component never needs this pass again.
        if (!(c->_wants & bit) && c->_slots[slot] >= 0) list.Remove(c->_slots[slot]);
    }
}

void Engine::CompactLists() {
    auto slotOf = [](Component& c, int k) -> int32_t& { return c._slots[k]; };
    _frameList.Compact(slotOf);
    _fixedList.Compact(slotOf);
    _lateList.Compact(slotOf);
}

void Engine::EndOfFrame() {
    if (!_delayed.empty()) {
        std::vector<DelayedDestroy> keep;
        for (auto& d : _delayed) {
            SceneObject* o = d.object.Get();
            if (!o) continue;
            if (_time.time >= d.due) Destroy(*o); else keep.push_back(d);
        }
        _delayed.swap(keep);
    }
    DestroyQueued();
    AdvanceSceneOperations();
    CompactLists();
}

// ---- Objects and components --------------------------------------------------------------

Scene& Engine::TargetScene() {
    // While a scene is being built, new root objects go to it even if another scene is active.
    if (_building) return *_building;
    if (!_active) {
        _scenes.push_back(std::make_unique<Scene>(-1, "Untitled"));
        _active = _scenes.back().get();
    }
    return *_active;
}

SceneObject& Engine::CreateObject(std::string name, Transform* parent) {
    auto* o = new SceneObject(std::move(name));
    ++_objectCount;
    if (parent) {
        SceneObject& p = parent->Object();
        o->_scene = p._scene;
        o->_tf._parent = parent;
        parent->_children.push_back(&o->_tf);
        o->_activeInHierarchy = p._activeInHierarchy;
        o->_tf.MarkDirty();
    } else {
        TargetScene().AddRoot(*o);
    }
    return *o;
}

// Batches can nest, each working on the entries from its mark on: with 3 waiting and 2 added
// inside, the inner batch creates and activates entries 3 and 4 and cuts the list back to 3 for
// the outer one.
size_t Engine::BeginBatch() {
    ++_batchDepth;
    return _pendingCreate.size();
}

void Engine::EndBatch(size_t mark) {
    --_batchDepth;
    const size_t end = _pendingCreate.size();
    // All creations first, so a component's activation can rely on its siblings being created.
    for (size_t i = mark; i < end; ++i) CreateComponent(*_pendingCreate[i]);
    for (size_t i = mark; i < end; ++i) UpdateActivation(*_pendingCreate[i]);
    _pendingCreate.resize(mark);
}

void Engine::OnComponentAttached(Component& c) {
    if (_batchDepth > 0) {
        _pendingCreate.push_back(&c);
        return;
    }
    CreateComponent(c);
    UpdateActivation(c);
}

void Engine::CreateComponent(Component& c) {
    if (c._created) return;
    // Set before the call, so a component whose OnCreate throws still counts as created and later
    // gets OnDestroyed.
    c._created = true;
    Invoke(c, &Component::OnCreate, "OnCreate");
}

// The slot test keeps a component from being listed twice. A bit cleared by a base callback stays
// cleared, so reactivation does not list it for that pass again.
void Engine::Register(Component& c) {
    if ((c._wants & Component::kFrame) && c._slots[0] < 0) _frameList.Add(c, c._slots[0]);
    if ((c._wants & Component::kFixed) && c._slots[1] < 0) _fixedList.Add(c, c._slots[1]);
    if ((c._wants & Component::kLate) && c._slots[2] < 0) _lateList.Add(c, c._slots[2]);
}

void Engine::Unregister(Component& c) {
    if (c._slots[0] >= 0) _frameList.Remove(c._slots[0]);
    if (c._slots[1] >= 0) _fixedList.Remove(c._slots[1]);
    if (c._slots[2] >= 0) _lateList.Remove(c._slots[2]);
}

// Compares the state the flags call for with the current one and acts only on a difference, so a
// repeated call does nothing. The new state is stored before any callback: a component that
// disables itself in OnActivate comes back in here, is found active but no longer wanted, and is
// deactivated.
void Engine::UpdateActivation(Component& c) {
    bool want = c._created && c._enabled && !c._destroyQueued && c._object->_activeInHierarchy;
    if (want == c._active) return;
    c._active = want;
    if (want) {
        Register(c);
        if (!c._started) _pendingStart.emplace_back(&c);
        Invoke(c, &Component::OnActivate, "OnActivate");
    } else {
        Unregister(c);
        // Routines are stopped before OnDeactivate runs, and since _active is already false,
        // StartRoutine refuses new ones from that callback.
        _routines.StopAll(c);
        Invoke(c, &Component::OnDeactivate, "OnDeactivate");
    }
}

void Engine::RefreshHierarchy(SceneObject& root) {
    // First settle every flag of the subtree, then call out: a callback that changes activation
    // again finds a consistent tree, and each component re-reads the latest truth.
    std::vector<Component*> changed;
    std::function<void(SceneObject&, bool)> walk = [&](SceneObject& o, bool parentActive) {
        bool now = parentActive && o._activeSelf;
        // No change here means none below either: an object switched off itself stays inactive
        // when its parent turns on, so its subtree is left alone.
        if (now == o._activeInHierarchy) return;
        o._activeInHierarchy = now;
        for (auto& c : o._components) changed.push_back(c.get());
        for (Transform* t : o._tf._children) walk(t->Object(), now);
    };
    Transform* parent = root._tf._parent;
    walk(root, parent ? parent->Object()._activeInHierarchy : true);
    for (Component* c : changed) UpdateActivation(*c);
}

SceneObject& Engine::Instantiate(const Template& t, Transform* parent) { return Build(t, parent, nullptr); }

SceneObject& Engine::Instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent) {
    std::pair<Vec3, Quat> pose{position, rotation};
    return Build(t, parent, &pose);
}

SceneObject& Engine::Build(const Template& t, Transform* parent, const std::pair<Vec3, Quat>* pose) {
    size_t mark = BeginBatch();
    SceneObject& root = CreateObject(t.Name(), parent);
    try {
        t.Build(root);
    } catch (...) {
        ReportException(std::current_exception(), ("building template " + t.Name()).c_str(), nullptr);
    }
    // The pose is set before EndBatch, so OnCreate and OnActivate already see the final position.
    if (pose) root._tf.SetPositionAndRotation(pose->first, pose->second);
    EndBatch(mark);
    return root;
}

void Engine::Destroy(SceneObject& object) {
    if (object._destroyQueued) return;
    object._destroyQueued = true;
    _destroyQueue.emplace_back(&object);
}

void Engine::Destroy(SceneObject& object, float delaySeconds) {
    if (delaySeconds <= 0) return Destroy(object);
    // At time 10, a delay of 2.5 makes it due at 12.5; it goes at the end of the first frame that
    // reaches that scaled time. A delay of 0 or less takes the ordinary queue.
    _delayed.push_back({Ref<SceneObject>(&object), _time.time + delaySeconds});
}

void Engine::Destroy(Component& component) {
    if (component._destroyQueued) return;
    component._destroyQueued = true;
    _componentDestroyQueue.emplace_back(&component);
}

void Engine::DestroyQueued() {
    // Callbacks may queue more; keep going until nothing is left.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        // The queues are swapped out because the callbacks may add to them while these loops run.
        // A reference to something an earlier entry already destroyed comes back null and is
        // skipped.
        std::vector<Ref<Component>> comps;
        comps.swap(_componentDestroyQueue);
        for (auto& r : comps)
            if (Component* c = r.Get()) DestroyComponentNow(*c);
        std::vector<Ref<SceneObject>> objs;
        objs.swap(_destroyQueue);
        for (auto& r : objs)
            if (SceneObject* o = r.Get()) DestroyNow(*o);
    }
}

void Engine::DestroyComponentNow(Component& c) {
    // Set first so that UpdateActivation sees the component as unwanted and deactivates it before
    // OnDestroyed.
    c._destroyQueued = true;
    UpdateActivation(c);
    _routines.StopAll(c);
    if (c._created) Invoke(c, &Component::OnDestroyed, "OnDestroyed");
    auto& list = c._object->_components;
    // Searched for after the callbacks, since they may have changed the list; erasing the entry
    // deletes the component, so c must not be used afterwards.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

void Engine::DestroyNow(SceneObject& root) {
    std::vector<SceneObject*> doomed;
    auto collect = [&doomed](SceneObject& top) {
        std::vector<SceneObject*> stack{&top};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            if (o->_dying) continue;
            o->_dying = true;
            doomed.push_back(o);
            auto& ch = o->_tf._children;
            for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->Object());
        }
    };
    size_t done = 0;
    collect(root);
    // Callbacks may add children to a dying object; those die with it.
    while (done < doomed.size()) {
        size_t end = doomed.size();
        // The gathered subtree is flagged before any callback, so a callback that looks at a
        // relative finds it inactive. The components are then deactivated before the first
        // OnDestroyed runs.
        for (size_t i = done; i < end; ++i) {
            doomed[i]->_destroyQueued = true;
            doomed[i]->_activeInHierarchy = false;
        }
        for (size_t i = done; i < end; ++i)
            for (size_t k = 0; k < doomed[i]->_components.size(); ++k) {
                Component& c = *doomed[i]->_components[k];
                c._destroyQueued = true;
                UpdateActivation(c);
                _routines.StopAll(c);
            }
        for (size_t i = done; i < end; ++i)
            for (size_t k = 0; k < doomed[i]->_components.size(); ++k) {
                Component& c = *doomed[i]->_components[k];
                if (c._created) Invoke(c, &Component::OnDestroyed, "OnDestroyed");
            }
        done = end;
        collect(root);
    }
    // Only the top of the subtree needs unlinking, as the rest goes with it. Deletion waits until
    // the callbacks are over, so they can still reach the doomed objects.
    if (root._tf._parent) root._tf.Detach(); else if (root._scene) root._scene->RemoveRoot(root);
    for (SceneObject* o : doomed) {
        --_objectCount;
        delete o;
    }
}

// ---- Scenes ------------------------------------------------------------------------------

void Engine::RegisterScene(int index, std::string name, SceneBuilder builder) {
    auto it = std::find_if(_definitions.begin(), _definitions.end(), [&](auto& d) { return d.index == index; });
    if (it != _definitions.end()) *it = {index, std::move(name), std::move(builder)};
    else _definitions.push_back({index, std::move(name), std::move(builder)});
}

int Engine::SceneIndexOf(std::string_view name) const {
    for (auto& d : _definitions)
        if (d.name == name) return d.index;
    return -1;
}

std::vector<Scene*> Engine::AllScenes() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes) out.push_back(s.get());
    out.push_back(_kept.get());
    return out;
}

std::vector<Scene*> Engine::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes) out.push_back(s.get());
    return out;
}

Scene* Engine::FindScene(std::string_view name) const {
    for (auto& s : _scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

void Engine::LoadScene(int index) {
    if (_inFrame) {
        _pendingLoad = index;  // at the end of this frame: pointers taken this frame stay valid
        return;
    }
    BuildScene(index, false);
}

SceneOperationPtr Engine::LoadSceneInBackground(int index, bool additive) {
    auto op = std::make_shared<SceneOperation>();
    op->_kind = SceneOperation::Kind::Load;
    op->_index = index;
    op->_additive = additive;
    _operations.push_back(op);
    return op;
}

SceneOperationPtr Engine::UnloadSceneInBackground(std::string_view name) {
    auto op = std::make_shared<SceneOperation>();
    op->_kind = SceneOperation::Kind::Unload;
    op->_name = std::string(name);
    _operations.push_back(op);
    return op;
}

// A pending direct load goes before queued operations. A load operation takes two calls and an
// unload one; operations added while this runs are not in the copy and start with the next call.
void Engine::AdvanceSceneOperations() {
    if (_pendingLoad) {
        int index = *_pendingLoad;
        _pendingLoad.reset();
        BuildScene(index, false);
    }
    if (_operations.empty()) return;
    auto ops = _operations;  // a scene's creation may start new operations
    for (auto& op : ops) {
        if (op->_done) continue;
        ++op->_stage;
        if (op->_kind == SceneOperation::Kind::Load) {
            // First frame: "reading"; second: the scene is built and the operation is done.
            if (op->_stage == 1) {
                op->_progress = 0.5f;
                continue;
            }
            op->_failed = !BuildScene(op->_index, op->_additive);
        } else {
            if (Scene* s = FindScene(op->_name)) UnloadScene(*s);
            else {
                Log::Error("[Scenes] cannot unload \"" + op->_name + "\": no such scene is loaded");
                op->_failed = true;
            }
        }
        op->_progress = 1;
        op->_done = true;
    }
    std::erase_if(_operations, [](auto& op) { return op->_done; });
}

// Returns false only for an unknown index, which is found out before anything is unloaded. A
// builder that throws is reported, and the scene stays with what it had built.
bool Engine::BuildScene(int index, bool additive) {
    auto def = std::find_if(_definitions.begin(), _definitions.end(), [&](auto& d) { return d.index == index; });
    if (def == _definitions.end()) {
        Log::Error("[Scenes] no scene is registered with index " + std::to_string(index));
        return false;
    }
    if (!additive) {
        while (!_scenes.empty()) UnloadScene(*_scenes.front());
        _time.sceneLoadTime = _time.time;
    }
    _scenes.push_back(std::make_unique<Scene>(def->index, def->name));
    Scene& scene = *_scenes.back();
    if (!additive || !_active) _active = &scene;
    SceneBuilder builder = def->builder;  // the builder may register scenes itself
    Scene* outer = _building;
    _building = &scene;
    size_t mark = BeginBatch();
    try {
        builder(scene);
    } catch (...) {
        ReportException(std::current_exception(), ("building scene " + scene.Name()).c_str(), nullptr);
    }
    // Restored before EndBatch, so parentless objects made by the creation callbacks go to the
    // outer scene being built or, failing that, to the active one.
    _building = outer;
    EndBatch(mark);
    return true;
}

// DestroyNow takes each root off the scene, so the loop ends when none is left. The kept scene is
// emptied but stays; another leaves the list and is freed on return, and if it was active the
// first remaining scene takes over.
void Engine::UnloadScene(Scene& scene) {
    while (SceneObject* o = scene._first) DestroyNow(*o);
    if (&scene == _kept.get()) return;
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == _scenes.end()) return;
    std::unique_ptr<Scene> gone = std::move(*it);
    _scenes.erase(it);
    if (_active == gone.get()) _active = _scenes.empty() ? nullptr : _scenes.front().get();
}

}  // namespace Platform
