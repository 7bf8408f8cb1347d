/*
 * Follows the level number frame by frame and splits the frames among the levels completed.
 */
#include "app/LevelTally.h"

#include "frame/CoreGameManager.h"

namespace LawnCrew {

void LevelTally::Update() {
    Core::CoreGameManager* core = Core::CoreGameManager::Instance();
    if (!core || !core->HasGameLoaded()) return;
    const int level = core->RealLevel();
    if (!_first) _first = _last = level;
    ++_framesInLevel;
    // A jump from 3 to 5 adds two entries, the second of them 0 frames.
    for (; _last < level; ++_last) {
        _levelFrames.push_back(_framesInLevel);
        _framesInLevel = 0;
    }
    _last = level;
}

std::optional<int> LevelTally::Completed() const {
    if (!_first) return std::nullopt;
    return _last - *_first;
}

}  // namespace LawnCrew
