#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/scene/Engine.h"

namespace Content {

// What the command line changes in the authored content; the authoring hands each setting to
// what it builds.
struct LaunchSettings {
    std::optional<bool> release;  // overrides the options object's isRelease
    std::filesystem::path assets;  // the authored data's folder; empty: the default lookup
    std::string eventEndpoint;     // where event batches go; empty: the publishing configuration's

    // The authored data's folder these settings name.
    std::filesystem::path AssetsFolder() const;
};

// Registers the game's scenes with the engine: 0 "Loader", 1 "Main".
void RegisterScenes(Platform::Engine& engine, const LaunchSettings& settings = {});

}  // namespace Content
