/*
 * Computes cell corners centred on the origin and derives the candidate points and debug lines
 * from them.
 */
#include "game/level/Grid.h"

#include <algorithm>

#include "platform/random/Random.h"

namespace CustomGame {

using Platform::Vec3;

// Negative sides become 0 before the product is taken, so it cannot wrap to a huge size. This
// relies on width and height being declared ahead of gridArray.
Grid::Grid(int width_, int height_, float cellSize_)
    : width(std::max(0, width_)),
      height(std::max(0, height_)),
      gridArray(static_cast<size_t>(width) * static_cast<size_t>(height), 0),
      cellSize(cellSize_) {}

Vec3 Grid::getWorldPosisition(int x, int y) const {
    const float c = cellSize;
    return {static_cast<float>(x) * c - static_cast<float>(width) * c * 0.5f, kHeight,
            static_cast<float>(y) * c - static_cast<float>(height) * c * 0.5f};
}

std::vector<Vec3> Grid::getRandomPointsOnGrid() const {
    std::vector<Vec3> points;
    points.reserve(gridArray.size());
    const float c = cellSize;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            // Averages two opposite corners: with width 4 and cellSize 0.25, column 0 runs from
            // -0.5 to -0.25 and centres on -0.375.
            const Vec3 centre = (getWorldPosisition(x + 1, y + 1) + getWorldPosisition(x, y)) * 0.5f;
            const Platform::Vec2 u = Platform::Random::InsideUnitCircle();
            // The centre is already at height 10, so adding kHeight gives 20.
            points.push_back(centre + Vec3{u.x * c / 2, kHeight, u.y * c / 2});
        }
    return points;
}

void Grid::drawGridDebug(const std::function<void(Vec3, Vec3, Platform::Color)>& line) const {
    if (!line) return;
    const Platform::Color white = Platform::Color::White();
    for (int x = 0; x <= width; ++x) line(getWorldPosisition(x, 0), getWorldPosisition(x, height), white);
    for (int y = 0; y <= height; ++y) line(getWorldPosisition(0, y), getWorldPosisition(width, y), white);
}

}  // namespace CustomGame
