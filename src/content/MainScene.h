#pragma once
#include "content/LawnGameAuthoring.h"
#include "content/Scenes.h"
#include "platform/scene/Scene.h"

namespace Content {

inline constexpr const char* kMainSceneName = "Main";

// The main scene: the core game manager with every framework manager, and the lawn game.
void BuildMainScene(Platform::Scene& scene, const LaunchSettings& settings);
// The same with the game's content given (tests bring levels of their own).
void BuildMainScene(Platform::Scene& scene, const LaunchSettings& settings, const LawnGameContent& game);

}  // namespace Content
