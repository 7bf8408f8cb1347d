#pragma once
// The game registry of this build: the game defines no custom kinds, so each table holds its
// None entry only.
#include "data/BaseData.h"

namespace CustomGame {

class MinimalGameData : public Core::BaseData {
public:
    MinimalGameData() {
        allInfosText.emplace_back();
        allSoundInfos.emplace_back();
        allVFXInfos.emplace_back();
        allTutorialPopups.emplace_back();
        allGameStats.emplace_back();
    }
};

}  // namespace CustomGame
