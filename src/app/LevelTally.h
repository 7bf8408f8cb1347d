#pragma once
// Counts the levels completed during a run: the rise of the framework's level number since the
// game first finished loading.
#include <optional>

namespace LawnCrew {

class LevelTally {
public:
    // After each frame.
    void Update();
    // Empty until the game has loaded.
    std::optional<int> Completed() const;

private:
    std::optional<int> _first;
    int _last = 0;
};

}  // namespace LawnCrew
