#pragma once
// Counts the levels completed during a run: the rise of the framework's level number since the
// game first finished loading.
#include <optional>
#include <vector>

namespace LawnCrew {

class LevelTally {
public:
    // After each frame.
    void Update();
    // Empty until the game has loaded.
    std::optional<int> Completed() const;
    // Frames each completed level took, from the game's load or the previous completion.
    const std::vector<int>& LevelFrames() const { return _levelFrames; }

private:
    std::optional<int> _first;
    int _last = 0;
    int _framesInLevel = 0;
    std::vector<int> _levelFrames;
};

}  // namespace LawnCrew
