#pragma once
#include <optional>

#include "platform/scene/Engine.h"

namespace Content {

// What the command line changes in the authored content.
struct LaunchSettings {
    std::optional<bool> release;  // overrides the options object's isRelease
};

// Registers the game's scenes with the engine: 0 "Loader", 1 "Main".
void RegisterScenes(Platform::Engine& engine, const LaunchSettings& settings = {});

}  // namespace Content
