// The engine's own life (the current engine, its clock and servers) and the frame loop: one Step
// runs input, fixed steps, first frames and frames, routines, late frames, the end of the frame
// and rendering, in that order.
#include <algorithm>
#include <vector>

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"

namespace Platform {
namespace {
Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}
}  // namespace

Engine::Engine() : Engine(std::make_unique<VirtualClock>()) {}

Engine::Engine(std::unique_ptr<Clock> clock) : _clock(std::move(clock)), _kept(std::make_unique<Scene>(-1, "KeptAcrossLoads")) {
    _previous = CurrentEngine();
    CurrentEngine() = this;
    Time::Bind(&_time);
    _lastClock = _clock->Now();
}

Engine::~Engine() {
    // Tear everything down with the usual callbacks, newest scenes last.
    while (!_scenes.empty()) UnloadScene(*_scenes.back());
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

void Engine::AddServer(EngineServer& server) { _servers.push_back(&server); }
void Engine::RemoveServer(EngineServer& server) { std::erase(_servers, &server); }

template <class F>
void Engine::ForEachServer(F&& call) {
    // By index: a server may be added while the servers take their turn.
    for (size_t i = 0; i < _servers.size(); ++i) call(*_servers[i]);
}

void Engine::Step() {
    _inFrame = true;
    // Running frames is what the application's playing means.
    Application::Current().setPlaying(true);
    _clock->BeginFrame(_time.targetFrameRate);
    double now = _clock->Now();
    double real = now - _lastClock;
    _lastClock = now;
    ++_time.frameCount;
    _time.realFrameDelta = static_cast<float>(real);
    _time.realTime = now;
    _time.frameDelta = static_cast<float>(std::min<double>(real, _time.maximumDelta)) * _time.scale;
    _time.time += _time.frameDelta;

    _inputEvents.clear();
    if (_input) _input->Poll(static_cast<int>(_time.frameCount), _inputEvents);
    Input::State().BeginFrame(_inputEvents);
    ForEachServer([&](EngineServer& s) { s.OnInput(); });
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

void Engine::RunFirstFrames() {
    if (_pendingStart.empty()) return;
    std::vector<Ref<Component>> batch;
    batch.swap(_pendingStart);
    // After a level's spawn the batch holds over a hundred thousand components made long enough
    // ago to be out of the caches, and each takes only a few nanoseconds once there: the handle
    // far ahead is read first, then, nearer, its component (whose flags may sit on the line after
    // the one it starts on).
    constexpr size_t kHandleAhead = 64, kComponentAhead = 32;
    for (size_t i = 0; i < batch.size(); ++i) {
        if (i + kHandleAhead < batch.size()) batch[i + kHandleAhead].Prefetch();
        if (i + kComponentAhead < batch.size())
            if (const Component* ahead = batch[i + kComponentAhead].Get()) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + sizeof(Component) - 1);
            }
        Component* c = batch[i].Get();
        if (!c || !c->_active || c->_started) continue;
        c->_started = true;
        Invoke(*c, &Component::OnFirstFrame, "OnFirstFrame");
    }
}

void Engine::RunPass(FrameList& list, int slot, uint8_t bit, void (Component::*callback)(), const char* name) {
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
            if (_time.time >= d.due) Destroy(*o);
            else keep.push_back(d);
        }
        _delayed.swap(keep);
    }
    DestroyQueued();
    AdvanceSceneOperations();
    CompactLists();
}

}  // namespace Platform
