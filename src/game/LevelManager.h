#pragma once
// At every new game: throws the previous level away, spawns the level of the current level number
// (authored levels in order, then at random), and one frame later starts the navigation mesh's
// build on a worker and lets the new level grow its grass, a batch of blades a frame; the level
// is ready once both are done.
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Template.h"

namespace Platform {
class NavSurface;
class SceneObject;
}  // namespace Platform

namespace CustomGame {

class GrassLevelManager;

class LevelManager : public Platform::Component {
public:
    static LevelManager* instance() { return _instance; }

    Platform::Vec3 firstLevelPos{};
    Platform::Vec3 offsetBetweenLevels{0, 0, 10};
    Platform::Ref<GrassLevelManager> currentGrassLevelManager;
    Platform::Ref<Platform::SceneObject> shopArea;
    Platform::Vec3 currentSpawnPos{};
    std::vector<Platform::Template> Levels;
    Platform::Ref<Platform::SceneObject> levelHolder;

    void Init();
    // The zero-based index of the current level.
    int realLevel() const;
    void Reset();
    void spawnLevel();
    // The current level has its grass and its navigation mesh: play on it counts.
    bool isLevelReady() const;

    // Blades made in one frame: the largest level grows in five frames of a few milliseconds.
    static constexpr int kBladesPerFrame = 8000;

protected:
    void OnDestroyed() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    Platform::Routine delayedLevelSpawn(Platform::Ref<GrassLevelManager> spawned);
    Platform::NavSurface* Surface();

    static inline LevelManager* _instance = nullptr;
    Platform::Ref<Platform::NavSurface> _surface;  // the scene's, found once
};

}  // namespace CustomGame
