#pragma once
// One level on a headless engine of its own, with the physics and navigation servers: built at
// the origin as the game spawns it, its grass scattered with a fixed seed, its navigation mesh
// built from the solid level layers, and agents walked over it. The level checker and the level
// tests run levels through it.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/level/GrassScatter.h"
#include "game/level/LevelDescription.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/physics/PhysicsServer.h"
#include "platform/scene/Engine.h"

namespace LevelChecker {

class LevelStage {
public:
    explicit LevelStage(const CustomGame::LevelDescription& level);
    ~LevelStage();
    LevelStage(const LevelStage&) = delete;
    LevelStage& operator=(const LevelStage&) = delete;

    Platform::Engine& Engine() { return _engine; }
    Platform::SceneObject& Root() { return *_root; }
    const CustomGame::LevelDescription& Level() const { return _level; }

    // The grid's candidate points drawn after seeding the engine's generator with `seed`, and where
    // each one lands.
    std::vector<Platform::Vec3> CandidatePoints(uint64_t seed) const;
    std::vector<CustomGame::GrassSpot> Scatter(uint64_t seed) const;

    // Builds the navigation mesh as the game does; false (with an error line) when nothing
    // walkable came out.
    bool BuildNavigation();
    Platform::NavSurface& Surface() { return *_surface; }
    // Whether the mesh passes within `distance` of `p`.
    bool NearMesh(Platform::Vec3 p, float distance) const;
    // Walks an agent from `from` towards `to`; true once it is within `within` of it, false when
    // `maxFrames` frames have run first.
    bool Walk(Platform::Vec3 from, Platform::Vec3 to, float within, int maxFrames);
    // Whether a walk on foot from `from` ends within a cutter's reach of the blade at `to`, by the
    // rule the bot picks its blades by.
    bool ReachableOnFoot(Platform::Vec3 from, Platform::Vec3 to) const;

private:
    CustomGame::LevelDescription _level;
    Platform::Engine _engine;
    Platform::PhysicsServer _physics{_engine};
    Platform::NavigationServer _navigation{_engine};
    Platform::SceneObject* _root = nullptr;
    Platform::NavSurface* _surface = nullptr;
};

}  // namespace LevelChecker
