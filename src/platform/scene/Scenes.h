#pragma once
// Scene loading on the current engine, by registered index or name.
#include "platform/scene/Engine.h"

namespace Platform {

class Scenes {
public:
    static void Register(int index, std::string name, SceneBuilder builder) {
        Engine::Current().RegisterScene(index, std::move(name), std::move(builder));
    }
    // Replaces every scene but the objects kept across loads (at the end of the current frame).
    static void Load(int index) { Engine::Current().LoadScene(index); }
    static void Load(std::string_view name) { Engine::Current().LoadScene(Engine::Current().SceneIndexOf(name)); }
    static SceneOperationPtr LoadInBackground(int index, bool additive) {
        return Engine::Current().LoadSceneInBackground(index, additive);
    }
    static SceneOperationPtr UnloadInBackground(std::string_view name) { return Engine::Current().UnloadSceneInBackground(name); }
    static Scene* Active() { return Engine::Current().ActiveScene(); }
    static Scene* Find(std::string_view name) { return Engine::Current().FindScene(name); }
    static size_t LoadedCount() { return Engine::Current().LoadedScenes().size(); }
};

}  // namespace Platform
