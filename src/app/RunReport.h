#pragma once
// The JSON report of a run: frame times, scenes and objects, the game's progress as the core game
// manager sees it at exit, and the lawn game's: levels completed and their frames, grass of the current
// level, load, coins and the working upgrade levels.
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/FrameStats.h"
#include "platform/gl/GlRenderer.h"
#include "platform/scene/Engine.h"

namespace LawnCrew {

// `levelsCompleted` is empty when the game never loaded; `levelFrames` holds the frames each
// completed level took.
nlohmann::ordered_json BuildRunReport(const FrameStats& stats, const Platform::Engine& engine,
                                      std::optional<int> levelsCompleted = std::nullopt,
                                      const std::vector<int>& levelFrames = {});

// "draw_calls": the GL draw calls of the last frame drawn ("mesh", "quad", "total"); null when the
// run drew nothing.
void AddDrawCalls(nlohmann::ordered_json& report, const std::optional<Platform::GlRenderStats>& lastFrame);

}  // namespace LawnCrew
