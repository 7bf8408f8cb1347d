#pragma once
// How a level's walkable mesh is built, one recipe for the game and the level checker, so that
// what the checker walks is what the movers walk: the movers' radius, fine heights, and the
// ground, level and mask layers.
#include "platform/navigation/NavSurface.h"

namespace CustomGame::LevelNavigation {

inline constexpr float kMoverRadius = 0.3f;
// How far from its centre a mover's cutter takes a blade before the speed upgrade widens it: the
// cutter's radius and the blade's own trigger radius.
inline constexpr float kCutterRadius = 0.5f;
inline constexpr float kBladeRadius = 0.12f;
inline constexpr float kCutterReach = kCutterRadius + kBladeRadius;

// Collects every object of the walkable layers with the movers' settings.
void Configure(Platform::NavSurface& surface);

}  // namespace CustomGame::LevelNavigation
