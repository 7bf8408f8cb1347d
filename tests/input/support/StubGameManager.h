#pragma once
// The least game-specific manager a camera manager can be initialised with.
#include "frame/BaseGameManager.h"

namespace Core::Testing {

class StubGameManager : public BaseGameManager {
public:
    BaseData* GetDatas() override { return nullptr; }
    BaseUIManager* GetUIManager() override { return nullptr; }
    BaseCameraManager* GetCameraManager() override { return nullptr; }
    Platform::Routine ctrn_NewGame() override { co_return; }
    int GetNbMaxLevel() override { return 10; }
    int GetNbMaxObstacleForLevel(int) override { return 0; }
    int GetNbMaxBonusForLevel(int) override { return 0; }
    void DoUpdate() override {}
};

}  // namespace Core::Testing
