#pragma once
// How a level's walkable mesh is built, one recipe for the game and the level checker, so that
// what the checker walks is what the movers walk: the movers' radius, fine heights, and the
// ground, level and mask layers.
#include <optional>

#include "platform/navigation/NavSurface.h"

namespace CustomGame::LevelNavigation {

inline constexpr float kMoverRadius = 0.3f;
// How far from its centre a mover's cutter takes a blade before the speed upgrade widens it: the
// cutter's radius and the blade's own trigger radius.
inline constexpr float kCutterRadius = 0.5f;
inline constexpr float kBladeRadius = 0.12f;
inline constexpr float kCutterReach = kCutterRadius + kBladeRadius;

// A blade is walked to when the walk ends within a cutter's reach across and this much up or down.
inline constexpr float kReachUpOrDown = 0.6f;

// Collects every object of the walkable layers with the movers' settings.
void Configure(Platform::NavSurface& surface);

// The length of the walk on foot (no ladders: the steered mover cannot take them) from `from` to
// within a cutter's reach of the blade at `blade`; none when the mesh leads nowhere near it. The
// bot heads only for blades with such a walk, and the level checker refuses a level with a blade
// without one.
std::optional<float> WalkToBlade(const Platform::NavSurface& surface, Platform::Vec3 from, Platform::Vec3 blade);

}  // namespace CustomGame::LevelNavigation
