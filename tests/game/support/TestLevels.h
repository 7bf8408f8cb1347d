#pragma once
// Small levels for the game's tests, described in code: a flat lawn with a grid of known cells, and
// slopes next to it for the crosshair.
#include <optional>
#include <string>

#include "game/level/LevelDescription.h"

namespace CustomGame::Testing {

struct LawnLayout {
    std::string name = "Test Lawn";
    int gridX = 5, gridY = 4;  // cells of the grass grid, laid around the origin
    float cellSize = 1;
    float groundHalf = 12;  // the ground is a square of this half edge, its top at y = 1
    Platform::Vec3 spawn{9, 1, 9};
    std::optional<Platform::Vec3> overrideSpawn;
};

// The grid's cells all lie on flat ground away from the spawn point: every cell gives one blade.
LevelDescription Lawn(const LawnLayout& layout = {});

// A box piece; `rotation` in Euler degrees.
LevelPiece Piece(PieceKind kind, Platform::Vec3 center, Platform::Vec3 size, Platform::Vec3 rotation = {},
                 std::string layer = "Ground", std::string tag = {});

}  // namespace CustomGame::Testing
