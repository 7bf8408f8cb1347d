#pragma once
// Level descriptions made in code for the tests: a garden with every kind of piece.
#include "game/level/LevelDescription.h"

namespace CustomGame::Testing {

inline LevelPiece Piece(PieceKind kind, Platform::Vec3 center, Platform::Vec3 size, Platform::Vec3 rotation = {},
                        const char* layer = "Ground", const char* tag = "") {
    LevelPiece p;
    p.kind = kind;
    p.center = center;
    p.size = size;
    p.rotation = rotation;
    p.layer = layer;
    p.tag = tag;
    return p;
}

// 16 × 16 units: a lawn, a raised and a yawed bed of lawn, gentle and steep ramps, flower beds (one
// flush with the lawn, one over the raised bed), stairs, walls standing on the lawn, a strip of
// shore too low for grass and a post too high for the rays.
inline LevelDescription Garden() {
    using Platform::Vec3;
    LevelDescription d;
    d.file = "garden";
    d.name = "Garden";
    d.gridSize = {64, 64};
    d.ground = {
        Piece(PieceKind::Ground, {0, 0.5f, 0}, {14, 1, 14}),
        Piece(PieceKind::Ground, {4, 1, 4}, {4, 2, 4}),
        Piece(PieceKind::Ground, {-4, 0.9f, 4}, {3, 2, 3}, {0, 33, 0}),
        Piece(PieceKind::Ground, {7.5f, 0.25f, -4}, {1, 0.5f, 8}),
        Piece(PieceKind::Ground, {-7.5f, 12, -7.5f}, {1, 24, 1}),
    };
    d.ramps = {
        Piece(PieceKind::Ramp, {0, 1.2f, 4}, {2, 0.5f, 3}, {-12, 0, 0}),
        Piece(PieceKind::Ramp, {-4, 1.3f, -4}, {3, 0.5f, 2}, {0, 0, 24}),
    };
    d.masks = {
        Piece(PieceKind::Mask, {1, 0.95f, -1}, {2, 0.1f, 1}, {}, "Mask", "Mask"),
        Piece(PieceKind::Mask, {4, 2.05f, 4}, {1.5f, 0.1f, 1.5f}, {0, 20, 0}, "Mask", "Mask"),
    };
    d.stairs = {Piece(PieceKind::Stairs, {-1, 1.5f, -5}, {2, 0.5f, 3}, {30, 0, 0}, "Level", "Stairs")};
    d.walls = {
        Piece(PieceKind::Wall, {0, 2, 6.5f}, {10, 2, 0.4f}, {}, "Level"),
        Piece(PieceKind::Wall, {6, 2, 0}, {0.4f, 2, 6}, {0, 15, 0}, "Level"),
    };
    d.ladders = {LevelLadder{{4, 2, 3}, {4, 1, 1}, 0.75f}};
    d.sellZone = {{-5, 1, 0}, 2, {-5, 1, 0}, {-5.5f, 1, -0.5f}};
    d.firstCharacterOverrideSpawn = Vec3{2, 1, 2};
    d.boat = {0, 0.3f, -9};
    const auto list = [](std::vector<LevelPiece>& v) {
        for (size_t i = 0; i < v.size(); ++i) v[i].index = static_cast<int>(i);
    };
    list(d.ground), list(d.ramps), list(d.masks), list(d.stairs), list(d.walls);
    return d;
}

}  // namespace CustomGame::Testing
