#pragma once
// At the root of every level: scatters the grass over the level's ground once the level stands
// (at once, or a batch of blades a frame), keeps the blades not yet cut, publishes the cut fraction
// as the level progress (one frame late, and exactly 1 once the last blade is counted), shows the
// next-level button at 95 % and drives the level's boat. Nothing is cut or counted before the
// level is declared ready.
#include <memory>
#include <vector>

#include "game/level/GrassScatter.h"
#include "game/level/Grid.h"
#include "platform/graphics/Material.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Template.h"

namespace Platform {
class Animator;
class SceneObject;
class Transform;
}  // namespace Platform

namespace CustomGame {

class Grass;

struct Vector2Int {
    int x = 0;
    int y = 0;
};

class GrassLevelManager : public Platform::Component {
public:
    static constexpr const char* kBoatAppear = "appear";
    static constexpr float kNextLevelButtonProgress = 0.95f;
    static constexpr float kDefaultYOffset = 65.57f;
    // Blades are parented in square blocks of cells below the holder: a cut blade leaves a short
    // list of siblings, whatever the size of the field.
    static constexpr int kChunkCells = 16;

    float yOffset = kDefaultYOffset;
    Platform::Ref<Platform::SceneObject> grassHolder;
    Platform::Template grassPrefab;
    std::vector<Platform::Template> grassPrefabAlt;
    std::shared_ptr<Platform::Material> grassMat;
    int percentageOfGrassAltPrefab = 10;
    // The blades not yet cut. Order carries no meaning: a cut blade's place is taken by the last.
    std::vector<Platform::Transform*> grasses;
    Platform::Ref<Platform::SceneObject> firstCharacterOverrideSpawn;
    Platform::Ref<Platform::SceneObject> girl;
    int grassLeft = 0;
    int grassAlreadyCut = 0;
    int levelGrassCount = 0;
    float progress = 0;
    float angleMaxForSpawnGrass = 15;
    Grid grid;
    Vector2Int gridSize;
    float cellSize = 0.25f;
    Platform::Ref<Platform::Animator> boatAnimator;
    int cuttedGrassCount = 0;
    bool callEndOnce = false;

    Platform::SceneObject* spawnPoint() const;
    void setSpawnPoint(Platform::SceneObject* point);

    // Scatters the whole field and declares the level ready.
    void initGrassLevel();
    // The same in steps: the candidate points, then at most `maxBlades` rays a call, then every
    // random draw at once (the field comes out as from one scatter) and at most `maxBlades` blades
    // a call until it returns true, then the counts and readiness.
    void beginGrassLevel();
    bool growGrass(int maxBlades);
    void finishGrassLevel();
    bool isReady() const { return _ready; }
    void spawnGrassOnArea();
    void removeGrass(Grass& grass);
    bool isAllGrassCut() const { return grassAlreadyCut == levelGrassCount; }
    void callBoatIn();
    void callBoatOut();

protected:
    // Finds the sell zone (seller and spawn point) and the boat's animator.
    void OnCreate() override;
    void OnFrame() override;

private:
    // A blade decided on but not made yet.
    struct PendingBlade {
        const Platform::Template* prefab;
        Platform::Vec3 point;
        Platform::Quat rotation;
        int cellX, cellY;
    };

    void DecideBlades();
    void AddBlade(Platform::SceneObject& blade);
    Platform::Transform* ChunkOf(int cellX, int cellY);

    Platform::Ref<Platform::SceneObject> _spawnPoint;
    std::vector<Platform::Ref<Platform::SceneObject>> _chunks;  // by block, x-major
    int _chunksDeep = 0;
    std::vector<Platform::Vec3> _points;  // of the scatter under way
    std::vector<GrassSpot> _spots;        // answers for the first of them
    std::vector<PendingBlade> _pending;
    size_t _grown = 0;  // of _pending
    bool _ready = false;
};

}  // namespace CustomGame
