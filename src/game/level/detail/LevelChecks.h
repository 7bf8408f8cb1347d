#pragma once
// The checks a level passes once every field has been read: positions that must stand on walkable
// ground, a grid that covers the grass-bearing ground and gives grass. A failed check stops with
// the field it concerns, reported to the level file's report.
#include "game/level/LevelDescription.h"
#include "utils/JsonFields.h"

namespace CustomGame::LevelDetail {

void CheckLevel(const LevelDescription& level, Core::JsonReport& report);

}  // namespace CustomGame::LevelDetail
