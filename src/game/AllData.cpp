/*
 * Adds one default-built entry to each of five tables in the constructor, so they are there before
 * Init or a load runs, and leaves the rest to the base registry.
 */
#include "game/AllData.h"

namespace CustomGame {

AllData::AllData() {
    allInfosText.emplace_back();
    allSoundInfos.emplace_back();
    allVFXInfos.emplace_back();
    allTutorialPopups.emplace_back();
    allGameStats.emplace_back();
}

void AllData::Init(Core::ICoreGame& game_) { BaseData::Init(game_); }
void AllData::SaveAllToLocalSave() { BaseData::SaveAllToLocalSave(); }
void AllData::LoadFromLocalSave() { BaseData::LoadFromLocalSave(); }
bool AllData::CheckIntegrity() { return BaseData::CheckIntegrity(); }

}  // namespace CustomGame
