#pragma once
// The grass grid: cells of `cellSize` laid out around the world origin, at height 10, whatever the
// level's own position. Each cell gives one jittered candidate point for a blade.
#include <functional>
#include <vector>

#include "platform/math/Vec.h"

namespace CustomGame {

class Grid {
public:
    static constexpr float kHeight = 10;  // of the corner points; candidates lie another 10 higher

    Grid() = default;
    Grid(int width, int height, float cellSize);

    // The corner point (x, z) of cell column x and row y.
    Platform::Vec3 getWorldPosisition(int x, int y) const;
    // One point per cell, x-major (x outer, y inner): the cell's centre plus a random offset of at
    // most half a cell, drawn from the engine's global generator, at height 20.
    std::vector<Platform::Vec3> getRandomPointsOnGrid() const;
    // The cell edges, as white lines.
    void drawGridDebug(const std::function<void(Platform::Vec3 from, Platform::Vec3 to, Platform::Color)>& line) const;

    int width = 0;
    int height = 0;
    std::vector<int> gridArray;  // width × height, all 0, x-major
    float cellSize = 0.25f;
};

}  // namespace CustomGame
