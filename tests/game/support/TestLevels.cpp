/*
 * Fills level descriptions directly in memory, without a file or the parser's checks. Lawn makes
 * its single ground box through Piece and places the sell zone, seller and boat relative to the
 * layout's spawn point and ground size.
 */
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

LevelDescription Lawn(const LawnLayout& layout) {
    LevelDescription d;
    d.file = layout.name + ".json";
    d.name = layout.name;
    d.gridSize = {layout.gridX, layout.gridY};
    d.cellSize = layout.cellSize;
    d.ground.push_back(Piece(PieceKind::Ground, {0, 0.5f, 0}, {layout.groundHalf * 2, 1, layout.groundHalf * 2}));
    d.sellZone.center = layout.spawn;
    d.sellZone.spawnPoint = layout.spawn;
    d.sellZone.seller = layout.spawn + Platform::Vec3{0.7f, 0, 0.7f};
    d.firstCharacterOverrideSpawn = layout.overrideSpawn;
    // Two units past the ground's edge: z = -14 for the default half edge of 12.
    d.boat = {0, 0.3f, -layout.groundHalf - 2};
    return d;
}

}  // namespace CustomGame::Testing
