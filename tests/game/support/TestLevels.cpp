#include "game/support/TestLevels.h"

namespace CustomGame::Testing {

LevelPiece Piece(PieceKind kind, Platform::Vec3 center, Platform::Vec3 size, Platform::Vec3 rotation, std::string layer,
                 std::string tag) {
    LevelPiece p;
    p.kind = kind;
    p.center = center;
    p.size = size;
    p.rotation = rotation;
    p.layer = std::move(layer);
    p.tag = std::move(tag);
    return p;
}

LevelDescription Lawn(const LawnSpec& spec) {
    LevelDescription d;
    d.file = spec.name + ".json";
    d.name = spec.name;
    d.gridSize = {spec.gridX, spec.gridY};
    d.cellSize = spec.cellSize;
    d.ground.push_back(Piece(PieceKind::Ground, {0, 0.5f, 0}, {spec.groundHalf * 2, 1, spec.groundHalf * 2}));
    d.sellZone.center = spec.spawn;
    d.sellZone.spawnPoint = spec.spawn;
    d.sellZone.seller = spec.spawn + Platform::Vec3{0.7f, 0, 0.7f};
    d.firstCharacterOverrideSpawn = spec.overrideSpawn;
    d.boat = {0, 0.3f, -spec.groundHalf - 2};
    return d;
}

}  // namespace CustomGame::Testing
