#pragma once
// The checks a level passes once every field has been read: positions that must stand on walkable
// ground, a grid that covers the grass-bearing ground and gives grass. A failed check stops with
// the field it concerns (see LevelJson.h).
#include "game/level/LevelDescription.h"

namespace CustomGame::LevelDetail {

void CheckLevel(const LevelDescription& level);

}  // namespace CustomGame::LevelDetail
