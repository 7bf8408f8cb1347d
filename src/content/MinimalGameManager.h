#pragma once
// The game-specific manager of this build, until the lawn game lands: it plays the level by itself
// (a simulated player presses play after a moment, the level progress fills over a few seconds,
// the end screen is closed after a moment), so the frame's whole cycle runs headless.
#include "frame/BaseGameManager.h"
#include "platform/scene/Handle.h"

namespace CustomGame {

class MinimalGameData;
class MinimalUIManager;
class MinimalCameraManager;

class MinimalGameManager : public Core::BaseGameManager {
public:
    // Authored.
    float secondsBeforePlay = 1.0f;
    float secondsPerLevel = 3.0f;
    float secondsOnEndScreen = 1.0f;
    int nbMaxLevel = 10;
    Platform::Ref<MinimalGameData> data;
    Platform::Ref<MinimalUIManager> ui;
    Platform::Ref<MinimalCameraManager> camera;

    Core::BaseData* GetDatas() override;
    Core::BaseUIManager* GetUIManager() override;
    Core::BaseCameraManager* GetCameraManager() override;
    Platform::Routine ctrn_NewGame() override;
    int GetNbMaxLevel() override { return nbMaxLevel; }
    int GetNbMaxObstacleForLevel(int) override { return 0; }
    int GetNbMaxBonusForLevel(int) override { return 0; }
    void DoUpdate() override;
    void CompletedLevel() override;

    static constexpr const char* kGameMode = "normal";

private:
    float _timer = 0;  // seconds spent on the current screen
};

}  // namespace CustomGame
