#pragma once
// The whole check of one level file: read and checked, built, grass scattered with a fixed seed,
// navigation mesh built, then what a played level needs: the spawn points and ladder ends on the
// mesh, every blade within a cutter's reach of it, and the farthest and the highest blades walkable
// from the spawn point.
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/level/LevelDescription.h"
#include "game/level/LevelNavigation.h"

namespace LevelChecker {

struct LevelTrialReport {
    std::string file;
    bool ok = false;
    std::string error;  // "<file>: <field>: <problem>"
    int blades = 0;
    int polygons = 0;
};

struct LevelTrialOptions {
    uint64_t seed = 1;
    bool walk = true;
};

class LevelTrial {
public:
    // A point counts as on the mesh within this distance; a blade within a cutter's reach of a
    // mover's centre on it.
    static constexpr float kOnMesh = 0.6f;
    static constexpr float kReach = CustomGame::LevelNavigation::kCutterReach;
    // At the agents' default speed: a hundred units of path in well under a minute.
    static constexpr int kWalkFrames = 4000;

    static LevelTrialReport Run(const std::filesystem::path& file, const LevelTrialOptions& options = {});
    static LevelTrialReport Run(const CustomGame::LevelDescription& level, const LevelTrialOptions& options = {});
};

}  // namespace LevelChecker
