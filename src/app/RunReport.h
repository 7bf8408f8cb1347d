#pragma once
// The JSON report of a run: frame times, scenes and objects, and the game's progress as the core
// game manager sees it at exit.
#include <nlohmann/json.hpp>

#include "app/FrameStats.h"
#include "platform/scene/Engine.h"

namespace LawnCrew {

nlohmann::ordered_json BuildRunReport(const FrameStats& stats, const Platform::Engine& engine);

}  // namespace LawnCrew
