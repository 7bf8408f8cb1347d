#include "app/LevelTally.h"

#include "frame/CoreGameManager.h"

namespace LawnCrew {

void LevelTally::Update() {
    Core::CoreGameManager* core = Core::CoreGameManager::Instance();
    if (!core || !core->HasGameLoaded()) return;
    _last = core->RealLevel();
    if (!_first) _first = _last;
}

std::optional<int> LevelTally::Completed() const {
    if (!_first) return std::nullopt;
    return _last - *_first;
}

}  // namespace LawnCrew
