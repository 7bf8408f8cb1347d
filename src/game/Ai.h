#pragma once
// One member of the crew: walks the level's navigation mesh with an agent and carries a cutter.
// Every frame a fixed set of rules runs: speed and cutting follow the crew's load, the body turns
// toward the agent's next waypoint, run and idle follow the remaining path, and the cutting
// animation and trail follow the grass in view. At the end of a level it walks at full speed to
// the spawn point and deactivates itself there.
#include "platform/fields/HasFields.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Core {
class HumanPuppet;
}

namespace Platform {
class NavAgent;
class SceneObject;
}  // namespace Platform

namespace CustomGame {

class CutManager;
class Grass;

class Ai : public Platform::Component, public Platform::HasFields {
public:
    enum class AiState { MovingToTarget = 0, MovingToGrass = 1, CuttingGrass = 2, Idle = 3, BackToBoat = 4 };

    static constexpr const char* kStateRun = "Root|Run";
    static constexpr const char* kStateIdle = "Root|Idle";
    static constexpr const char* kBoolCut = "cut";
    static constexpr float kArrivedDistance = 0.1f;
    static constexpr float kMinGrassDistance = 0.3f;

    float normalSpeed = 4;
    float fullSpeed = 6;
    Platform::Ref<CutManager> cutManager;
    Platform::Ref<Platform::NavAgent> agent;
    Platform::Ref<Core::HumanPuppet> humanPuppet;
    float extraRotationSpeed = 100;
    Platform::Ref<Platform::SceneObject> trail;
    Platform::Ref<Platform::SceneObject> Faux;
    Platform::Vec3 cuttingFauxRotation{};
    Platform::Vec3 defaultFauxRotation{};
    float viewAngle = 120;
    bool isEndGame = false;
    bool canReachTargetPos = false;
    AiState aiState = AiState::MovingToTarget;
    Platform::Ref<Platform::SceneObject> targetPos;
    Platform::Ref<Grass> detectedGrass;
    float timer = 0;
    float minTimeState = 0.2f;
    bool isCuttingGrass = false;
    float fovRadius = 1;

    virtual void extraRotation();
    virtual void feedDirection(Platform::Vec3 targetPos_);
    virtual void updateGrassCutBehaviour();
    virtual void updateAnimation();
    virtual void startEndCinematicAi() { isEndGame = true; }
    // The speeds, tweakable while the game runs.
    void DescribeFields(Platform::FieldList& fields) const override;

    void stopAgent();
    void resumeAgent();
    // The horizontal unit vector of a yaw in degrees, from the mover's own yaw unless global.
    Platform::Vec3 dirFromAngle(float angleInDegrees, bool angleIsGlobal) const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;
    virtual void waitBeforeStart() {}
    // The worker rules of one frame; false when they could not run (no game manager, no mesh).
    bool RunRules();
    // Turns toward the agent's next waypoint by `factor` (clamped to 1).
    void TurnTowardWaypoint(float factor);
    void ApplyCrewSpeed();

private:
    Grass* hasDetectedGrass();
};

}  // namespace CustomGame
