// The scene registry and loading: scenes registered by index and name, loads (at once, at the end
// of the frame, or over frames in the background), unloads, and the scene new objects go to.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ExceptionReport.h"

namespace Platform {

// New objects go to the scene under construction first, then to the active one. With neither, an
// "Untitled" scene with index -1 is created and made active, so the caller still gets a valid
// reference.
Scene& Engine::TargetScene() {
    if (_building) return *_building;
    if (!_active) {
        _scenes.push_back(std::make_unique<Scene>(-1, "Untitled"));
        _active = _scenes.back().get();
    }
    return *_active;
}

void Engine::RegisterScene(int index, std::string name, SceneBuilder builder) {
    auto it = std::find_if(_definitions.begin(), _definitions.end(), [&](auto& d) { return d.index == index; });
    // Registering an index again replaces its name and builder.
    if (it != _definitions.end()) *it = {index, std::move(name), std::move(builder)};
    else _definitions.push_back({index, std::move(name), std::move(builder)});
}

int Engine::SceneIndexOf(std::string_view name) const {
    for (auto& d : _definitions)
        if (d.name == name) return d.index;
    // LoadScene takes this -1 like any other index, and BuildScene rejects it unless a scene was
    // registered under -1.
    return -1;
}

std::vector<Scene*> Engine::AllScenes() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes) out.push_back(s.get());
    // The kept scene lives outside _scenes, so it has to be added here; LoadedScenes leaves it
    // out.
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

// Only one load can wait: LoadScene(1) then LoadScene(2) within a frame builds just scene 2.
void Engine::LoadScene(int index) {
    if (_inFrame) {
        _pendingLoad = index;  // at the end of this frame: pointers taken this frame stay valid
        return;
    }
    BuildScene(index, false);
}

// Queues the request without checking the index; an unknown one shows up as Failed() on the
// operation's second advance.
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

void Engine::AdvanceSceneOperations() {
    if (_pendingLoad) {
        int index = *_pendingLoad;
        // Cleared before building, so a load queued during the build waits for the next call
        // instead of being wiped.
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
            // The name is looked up now, not when the unload was requested. The kept scene cannot
            // match, because FindScene searches _scenes only.
            if (Scene* s = FindScene(op->_name)) UnloadScene(*s);
            else {
                Log::Error("[Scenes] cannot unload \"" + op->_name + "\": no such scene is loaded");
                op->_failed = true;
            }
        }
        // A failed operation also ends at progress 1 and done, so a waiting routine must ask
        // Failed() to tell the two apart.
        op->_progress = 1;
        op->_done = true;
    }
    std::erase_if(_operations, [](auto& op) { return op->_done; });
}

bool Engine::BuildScene(int index, bool additive) {
    auto def = std::find_if(_definitions.begin(), _definitions.end(), [&](auto& d) { return d.index == index; });
    // Checked before anything is unloaded, so a bad index leaves the current scenes in place.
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
    // Saved and restored so that, after a build nested inside another builder, new objects go to
    // the outer scene again.
    Scene* outer = _building;
    _building = &scene;
    size_t mark = BeginBatch();
    try {
        builder(scene);
    } catch (...) {
        // A throwing builder does not undo the load: the scene stays loaded, the batch is still
        // closed below, and the result is true.
        ++_failedSceneBuilds;
        ReportException(std::current_exception(), ("building scene " + scene.Name()).c_str(), nullptr);
    }
    _building = outer;
    EndBatch(mark);
    return true;
}

void Engine::UnloadScene(Scene& scene) {
    while (SceneObject* o = scene._first) DestroyNow(*o);
    // The kept scene is only emptied; its Scene object stays for later KeepAcrossLoads calls.
    if (&scene == _kept.get()) return;
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == _scenes.end()) return;
    // Ownership is held here past the erase, so the scene's address can still be compared with
    // _active.
    std::unique_ptr<Scene> gone = std::move(*it);
    _scenes.erase(it);
    // The longest-loaded remaining scene takes over, or none.
    if (_active == gone.get()) _active = _scenes.empty() ? nullptr : _scenes.front().get();
}

}  // namespace Platform
