#pragma once
#include "platform/scene/Scene.h"

namespace Content {

inline constexpr const char* kLoaderSceneName = "Loader";

// The loading scene: its controller and its loading screen.
void BuildLoaderScene(Platform::Scene& scene);

}  // namespace Content
