/*
 * Swaps one level object for the next. LoadNextLevel destroys the old one and picks a record by
 * index, or by a random draw past the end of the list; both ways end in Load, which remembers the
 * record so that the next draw can leave it out.
 */
#include "game/LevelManagerSO.h"

#include <algorithm>
#include <stdexcept>

#include "platform/random/Random.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"

namespace CustomGame {

Platform::SceneObject* LevelManagerSO::currentLevelGO() const { return _currentLevelGO.Get(); }
void LevelManagerSO::setCurrentLevelGO(Platform::SceneObject* level) { _currentLevelGO = level; }

void LevelManagerSO::Load(const std::shared_ptr<LevelSO>& record) {
    if (!record) return;  // an empty slot of the list loads nothing
    _currentLevelGO = &Platform::Instantiate(record->prefab);
    _lastLevelPlayed = record;
}

void LevelManagerSO::LoadNextLevel(float /*previousLevel*/, float currentLevel) {
    if (Platform::SceneObject* current = _currentLevelGO.Get()) Platform::Destroy(*current);
    // A level value below 0 names no record.
    if (currentLevel < 0) throw std::out_of_range("currentLevel");
    // The fraction is dropped: with 3 records, 2.7 loads index 2, while 3 goes to the random draw.
    if (currentLevel < static_cast<float>(levels.size())) {
        Load(levels[static_cast<size_t>(currentLevel)]);
        return;
    }
    LoadRandomRepeatableLevel();
}

void LevelManagerSO::LoadRandomRepeatableLevel() {
    std::vector<std::shared_ptr<LevelSO>> candidates;
    for (const auto& l : levels)
        if (l && l->repeat) candidates.push_back(l);
    // Removing the last record prevents a repeat, but a sole repeatable record that was just
    // played then leaves no candidate.
    if (_lastLevelPlayed) {
        auto it = std::find(candidates.begin(), candidates.end(), _lastLevelPlayed);
        if (it != candidates.end()) candidates.erase(it);
    }
    if (candidates.empty()) throw std::runtime_error(kMsgNoRepeatable);
    Load(candidates[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(candidates.size())))]);
}

}  // namespace CustomGame
