#pragma once
#include "platform/scene/Engine.h"

namespace Content {

// Registers the game's scenes with the engine: 0 "Loader", 1 "Main".
void RegisterScenes(Platform::Engine& engine);

}  // namespace Content
