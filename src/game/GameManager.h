#pragma once
// The lawn game's manager: the game-specific manager the framework holds. It owns the references
// to the game's managers, initializes them once while the framework loads, resets them at every
// new game, ticks them every frame, notices when the level's grass is all cut and runs the end
// cinematic that closes a level. Game components reach the crew, the HUD, the shop, the player
// data and the camera through Instance().
#include <memory>
#include <vector>

#include "frame/BaseGameManager.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace CustomGame {

class AllData;
class World;
class CurveManager;
class Character;
class UIManager;
class MyCamera;
class ShopManager;
class LevelManager;
class PlayerData;
class Ai;

class GameManager : public Core::BaseGameManager {
public:
    static constexpr const char* kMsgNewGame = "[GameManager] ----- ctrn_NewGame ----- LVL: ";
    static constexpr const char* kMsgFrame = " Frame: ";
    static constexpr const char* kGameMode = "normal";
    static constexpr const char* kSpendReason = "random_reason";
    static constexpr const char* kSpendItemType = "item_type";
    static constexpr int kNbMaxLevel = 10;
    static constexpr int kDevSoftCurrencyGain = 15;
    static constexpr int kDevSoftCurrencySpend = 5;

    // Authored.
    Platform::Ref<AllData> allDatas;
    Platform::Ref<World> world;
    Platform::Ref<CurveManager> curveManager;
    Platform::Ref<Character> character;
    Platform::Ref<UIManager> uiManager;
    Platform::Ref<MyCamera> cam;
    Platform::Ref<ShopManager> shopManager;
    Platform::Ref<LevelManager> levelManager;
    std::shared_ptr<PlayerData> playerData;

    static GameManager* Instance() { return _instance; }
    static void SetInstance(GameManager* value) { _instance = value; }

    static constexpr int LAYER_CHARACTER = 8;
    static constexpr int LAYER_OBSTACLES = 9;
    static constexpr float PROGRESS_STEP_EVENT = 0.25f;
    static constexpr int SCORE_STEP_EVENT = 20;

    float _nbPointsPrecise = 0;
    float _lastProgressStep = 0;
    int _lastScoreStep = 0;
    Platform::RoutineHandle endCoroutine;

    // The contract.
    Core::BaseData* GetDatas() override;
    Core::BaseUIManager* GetUIManager() override;
    Core::BaseCameraManager* GetCameraManager() override;
    Platform::Routine coroutineLoadAtStart(Core::CoreGameManager& gameCore_) override;
    Platform::Routine ctrn_NewGame() override;
    void InitOffline() override;
    int GetNbMaxLevel() override { return kNbMaxLevel; }
    int GetNbMaxObstacleForLevel(int) override { return -1; }
    int GetNbMaxBonusForLevel(int) override { return -1; }
    void DoUpdate() override;
    void CompletedLevel() override;
    void FailedLevel() override;
    bool OnFinalTriggerEnter(Core::ColliderLink& link, Platform::Collider& other) override;
    bool OnFinalTriggerStay(Core::ColliderLink& link, Platform::Collider& other) override;
    bool OnFinalCollisionEnter(Core::ColliderLink& link, const Platform::Collision& collision) override;
    Platform::Vec3 PosChar() override;

    // Bound to a control such as the next-level button.
    void startEndProcess();
    void startEndCinematic();
    void stopEndProcess();
    // True when no mover of `ais` is active in the scene.
    static bool isAllAiDisabled(const std::vector<Platform::Ref<Ai>>& ais);
    void AddNbPointsPrecise(float newPointsToAdd, Platform::Vec3 pos, bool isShowFlyingText);
    // The flying text of a points gain: "+" and the whole points, rounded down.
    static std::string PointsText(float points);
    void StartGameOver() {}
    void OnMovedForward(float) {}

protected:
    void OnDestroyed() override;

private:
    Platform::Routine endCinematic();
    void DevKeys();

    static inline GameManager* _instance = nullptr;
    bool _endFinished = false;  // the end cinematic ended inside the call that started it
};

}  // namespace CustomGame
