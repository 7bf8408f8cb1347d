#pragma once
// The lawn game's data registry: it defines no custom kinds, so each custom table holds its None
// entry only, and every operation is the base one.
#include "data/BaseData.h"

namespace CustomGame {

class AllData : public Core::BaseData {
public:
    AllData();
    void Init(Core::ICoreGame& game_) override;
    void SaveAllToLocalSave() override;

protected:
    void LoadFromLocalSave() override;
    bool CheckIntegrity() override;
};

}  // namespace CustomGame
