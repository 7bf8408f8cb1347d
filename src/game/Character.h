#pragma once
// The player's crew as a whole: spawns the movers (one main mover and the workers the upgrade
// allows), keeps the carried load of cut grass in pods and the capacity that grows with every
// mover, and moves the crosshair, a ground marker steered with the joystick that only travels over
// walkable ground.
#include <vector>

#include "platform/fields/HasFields.h"
#include "platform/math/Vec.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Template.h"
#include "presentation/BaseThing.h"

namespace Platform {
class SceneObject;
class TargetGroup;
}  // namespace Platform
namespace Core {
class CoreGameManager;
class InputManager;
}  // namespace Core
namespace Core::Controller {
class VirtualJoystick;
}

namespace CustomGame {

class GameManager;
class Ai;
class AiMain;

class Character : public Core::BaseThing, public Platform::HasFields {
public:
    static constexpr const char* kMsgCurrentWorkers = "Current Worker Spawned => ";
    static constexpr const char* kMsgNeededWorkers = "Needed New Worker To Reach New Max Count => ";
    static constexpr const char* kMsgNewWorkerCount = "New Worker Count => ";
    static constexpr float kMaxCrosshairSlope = 25;
    static constexpr float kProbeStep = 0.1f;
    static constexpr float kProbeHeight = 50;
    static constexpr float kProbeLength = 100;
    static constexpr float kMainWeight = 20;
    static constexpr float kWorkerWeight = 1;
    static constexpr float kMemberRadius = 1;

    GameManager* _gameCustom = nullptr;
    Core::CoreGameManager* _gameCore = nullptr;
    Core::InputManager* _input = nullptr;
    // Authored.
    Platform::Ref<Core::Controller::VirtualJoystick> Joystick;
    Platform::Ref<Platform::SceneObject> crossHairTransform;
    float crossHairSpeed = 4;
    float crossHairDetectionRadius = 1;
    Platform::Template CharacterPrefab;
    Platform::Template CharacterMainPrefab;
    Platform::Ref<Platform::SceneObject> CharacterHolder;

    float currentPods = 0;
    bool lockController = false;
    int maxPods = 0;
    std::vector<Platform::Ref<Ai>> Villager;
    Platform::Ref<Platform::TargetGroup> cameraTargetGroup;
    int podsPerVillager = 5;
    int initialPods = 10;
    bool isTeleportingCrosshair = false;
    Platform::Vec3 rayCastStartPos{};
    Platform::Ref<AiMain> mainAI;
    std::vector<Platform::Ref<Ai>> workers;

    int getMaxPods() const;
    bool isPodsMax() const { return currentPods >= static_cast<float>(maxPods); }
    void Init(GameManager& gameCustom_);
    void updateVillagerCount();
    void resetVillagerCount() { updateVillagerCount(); }
    void onPodsChange(float valueToAdd);
    void Reset() override;
    bool DoUpdate() override;
    void spawnNewCharacter(int workerCountToReach);
    const std::vector<Platform::Ref<Ai>>& getWorkers() const { return workers; }
    void SetOnSpawn() {}
    // Places the crosshair by code, with isTeleportingCrosshair raised for the move.
    void PlaceCrosshair(Platform::Vec3 position);
    // The first mover of `workers` nearer than `radius` (strictly) to `centre`, or none.
    Ai* WorkerNear(Platform::Vec3 centre, float radius) const;
    // The capacity and the crosshair's speed, tweakable while the game runs.
    void DescribeFields(Platform::FieldList& fields) const override;

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    using BaseThing::Init;
    void updateCrosshair();
    void RefreshPodsText();
};

}  // namespace CustomGame
