/*
 * Replaces the current level and brings the new one to readiness over several frames. Reset clears
 * the old level and its navigation data, spawnLevel picks and creates the next, and the routine it
 * starts builds the mesh and grows the grass. currentGrassLevelManager ties them together: a
 * routine whose level is no longer the current one stops. Init must run first, as it sets the
 * spawn position.
 */
#include "game/LevelManager.h"

#include <string>

#include "frame/CoreGameManager.h"
#include "game/GrassLevelManager.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavLink.h"
#include "platform/navigation/NavSurface.h"
#include "platform/random/Random.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"

namespace CustomGame {

void LevelManager::Init() {
    _instance = this;
    currentSpawnPos = firstLevelPos;
}

// Level numbers start at 1; without a core manager the result is index 0.
int LevelManager::realLevel() const {
    Core::CoreGameManager* core = Core::CoreGameManager::Instance();
    return (core ? core->RealLevel() : 1) - 1;
}

Platform::NavSurface* LevelManager::Surface() {
    if (!_surface) _surface = Platform::FindFirst<Platform::NavSurface>(true);
    return _surface.Get();
}

void LevelManager::Reset() {
    if (Platform::SceneObject* holder = levelHolder.Get())
        for (Platform::Transform* child : holder->Tf().Children()) Platform::Destroy(child->Object());
    // Emptied before spawning, so a spawn that fails for want of templates leaves no current
    // level, and isLevelReady answers false.
    currentGrassLevelManager.Reset();
    if (Platform::NavSurface* surface = Surface()) surface->RemoveData();
    spawnLevel();
    GrassLevelManager* level = currentGrassLevelManager.Get();
    Platform::SceneObject* spawn = level ? level->spawnPoint() : nullptr;
    if (shopArea && spawn) shopArea->Tf().SetPosition(spawn->Tf().Position());
}

void LevelManager::spawnLevel() {
    if (Levels.empty()) {
        Platform::Log::Error("[LevelManager] no level template: nothing to spawn");
        return;
    }
    int index = realLevel();
    const int count = static_cast<int>(Levels.size());
    // Once every authored level has been played, any of them may come, the one just played included.
    if (index > count - 1) index = Platform::Random::Range(0, count);
    if (index < 0) {
        Platform::Log::Error("[LevelManager] level number " + std::to_string(index + 1) +
                             " is below 1: the first level is spawned");
        index = 0;
    }
    Platform::SceneObject& root = Platform::Instantiate(Levels[static_cast<size_t>(index)], currentSpawnPos,
                                                        Platform::Quat::Identity(), levelHolder ? &levelHolder->Tf() : nullptr);
    currentGrassLevelManager = root.Get<GrassLevelManager>();
    if (!currentGrassLevelManager)
        Platform::Log::Error("[LevelManager] level \"" + root.Name() + "\" has no GrassLevelManager at its root");
    // A root without a manager passes an empty handle: the routine then ends at its first check
    // and the level never becomes ready.
    StartRoutine(delayedLevelSpawn(currentGrassLevelManager));
}

bool LevelManager::isLevelReady() const {
    const GrassLevelManager* level = currentGrassLevelManager.Get();
    return level && level->isReady();
}

// The handle is taken by value, so it lives in the routine across its waits. The level can be
// destroyed or replaced during any of them, which is why each wait is followed by the check before
// spawned is used again.
Platform::Routine LevelManager::delayedLevelSpawn(Platform::Ref<GrassLevelManager> spawned) {
    co_await Platform::NextFrame();
    // A second reset replaced this level: its own routine finishes the job.
    const auto replaced = [&] { return !spawned || !(spawned == currentGrassLevelManager); };
    if (replaced()) co_return;
    if (Platform::NavSurface* surface = Surface()) {
        // The links are brought up to date before the build starts.
        for (Platform::NavLink* link : Platform::FindAll<Platform::NavLink>()) link->UpdateLink();
        surface->BuildNavMeshAsync();
    }
    spawned->beginGrassLevel();
    while (!spawned->growGrass(kBladesPerFrame)) {
        co_await Platform::NextFrame();
        if (replaced()) co_return;
    }
    // The mesh comes a fixed number of frames after its build started.
    while (Surface() && Surface()->IsBuilding()) {
        co_await Platform::NextFrame();
        if (replaced()) co_return;
    }
    // Held back until the grass and the mesh are both done, since this is what allows cutting and
    // counting.
    spawned->finishGrassLevel();
}

}  // namespace CustomGame
