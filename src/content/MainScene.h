#pragma once
#include "content/Scenes.h"
#include "platform/scene/Scene.h"

namespace Content {

inline constexpr const char* kMainSceneName = "Main";

// The main scene: the core game manager with every framework manager, and the game-specific
// manager with its registry, screens and camera.
void BuildMainScene(Platform::Scene& scene, const LaunchSettings& settings);

}  // namespace Content
