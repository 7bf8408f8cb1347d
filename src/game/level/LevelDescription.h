#pragma once
// One authored level as read from its file: the solid pieces, the ladders, the sell zone and the
// grass grid. Positions are in the level's own space, which is world space for a level spawned at
// the origin.
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vec.h"

namespace CustomGame {

enum class PieceKind { Ground, Ramp, Mask, Stairs, Wall };

// A static box: ground, ramp, mask, stairs or wall.
struct LevelPiece {
    PieceKind kind = PieceKind::Ground;
    int index = 0;  // within its list in the file
    Platform::Vec3 center;
    Platform::Vec3 size{1, 1, 1};  // edge lengths before rotation
    Platform::Vec3 rotation;       // Euler degrees
    std::string layer;             // physics layer name
    std::string tag;               // empty: untagged
    Platform::Color color;         // for drawing
};

// The two ends of a ladder; the crosshair is carried from one to the other within `radius`.
struct LevelLadder {
    Platform::Vec3 top;
    Platform::Vec3 bottom;
    float radius = 0.75f;
};

struct LevelSellZone {
    Platform::Vec3 center;
    float radius = 2;
    Platform::Vec3 spawnPoint;  // where the crew spawns and the shop area is placed
    Platform::Vec3 seller;      // where the seller stands
};

struct LevelGridSize {
    int x = 0;  // cells across
    int y = 0;  // cells deep
};

struct LevelDescription {
    std::string file;  // as given to the loader, for messages
    std::string name;
    LevelGridSize gridSize;
    float cellSize = 0.25f;
    float yOffset = 65.57f;
    std::vector<LevelPiece> ground, ramps, masks, stairs, walls;
    std::vector<LevelLadder> ladders;
    LevelSellZone sellZone;
    std::optional<Platform::Vec3> firstCharacterOverrideSpawn;
    Platform::Vec3 boat;

    // Every piece, in the order ground, ramps, masks, stairs, walls.
    std::vector<const LevelPiece*> Pieces() const {
        std::vector<const LevelPiece*> out;
        for (const auto* list : {&ground, &ramps, &masks, &stairs, &walls})
            for (const LevelPiece& p : *list) out.push_back(&p);
        return out;
    }
};

}  // namespace CustomGame
