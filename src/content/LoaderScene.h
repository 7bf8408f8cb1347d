#pragma once
#include "frame/SceneLoader.h"
#include "platform/scene/Scene.h"

namespace Content {

inline constexpr const char* kLoaderSceneName = Core::SceneLoader::nameSceneLoader;

// The loading scene: its controller, its ears and its loading screen, a cover over everything with
// the game's title, a spinner and a progress gauge.
void BuildLoaderScene(Platform::Scene& scene);

}  // namespace Content
