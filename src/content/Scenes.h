#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/scene/Engine.h"

namespace Content {

// What the command line changes in the authored content; the authoring hands each setting to
// what it builds.
struct LaunchSettings {
    std::optional<bool> release;   // overrides the options object's isRelease
    std::filesystem::path assets;  // the authored data's folder; empty: the default lookup
    std::string eventEndpoint;     // where event batches go; empty: the publishing configuration's
    int startLevel = 0;            // 0: the saved level; else the level gamestat starts here (development builds)

    // The authored data's folder these settings name.
    std::filesystem::path AssetsFolder() const;
    // The folder of the authored levels, served in file-name order.
    std::filesystem::path LevelsFolder() const { return AssetsFolder() / "levels"; }
};

// Registers the game's scenes with the engine: 0 "Loader", 1 "Main".
void RegisterScenes(Platform::Engine& engine, const LaunchSettings& settings = {});

}  // namespace Content
