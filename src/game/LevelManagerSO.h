#pragma once
// A level sequencer driven by changes of the level gamestat: the authored list in order, then at
// random among the repeatable records, never the same one twice in a row.
#include <memory>
#include <vector>

#include "game/LevelSO.h"
#include "platform/scene/Handle.h"

namespace Platform {
class SceneObject;
}

namespace CustomGame {

class LevelManagerSO {
public:
    static constexpr const char* kMsgNoRepeatable = "there must be at least 2 level repeatable";

    std::vector<std::shared_ptr<LevelSO>> levels;

    Platform::SceneObject* currentLevelGO() const;
    void setCurrentLevelGO(Platform::SceneObject* level);
    const std::shared_ptr<LevelSO>& lastLevelPlayed() const { return _lastLevelPlayed; }
    void setLastLevelPlayed(std::shared_ptr<LevelSO> level) { _lastLevelPlayed = std::move(level); }

    // The form of a gamestat change listener: old and new level values; the new one is the index.
    void LoadNextLevel(float previousLevel, float currentLevel);
    // Fails with std::runtime_error(kMsgNoRepeatable) when no record is eligible.
    void LoadRandomRepeatableLevel();

private:
    void Load(const std::shared_ptr<LevelSO>& record);

    Platform::Ref<Platform::SceneObject> _currentLevelGO;
    std::shared_ptr<LevelSO> _lastLevelPlayed;
};

}  // namespace CustomGame
