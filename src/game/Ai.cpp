/*
 * Applies a crew member's rules each frame through RunRules, which needs a game manager and a
 * navigation mesh with data. The crew's load decides first: while there is room, the mover goes at
 * normal speed and may cut; once the crew is full or the level is ending, it goes at full speed
 * with the cutter off. Turning and animation are then derived from the agent's current path, which
 * is set from outside through feedDirection. Grass detection feeds the cutting animation and
 * trail, and also marks the blades it sees.
 */
#include "game/Ai.h"

#include <cmath>
#include <string>

#include "devtools/Tweakable.h"
#include "devtools/TweakableManager.h"
#include "game/Character.h"
#include "game/CutManager.h"
#include "game/GameManager.h"
#include "game/Grass.h"
#include "game/GrassLevelManager.h"
#include "game/LevelManager.h"
#include "game/PlayerData.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/Renderer.h"
#include "platform/math/Quat.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "presentation/HumanPuppet.h"

namespace CustomGame {

using Platform::Quat;
using Platform::Vec3;

namespace {

constexpr Platform::Color kNoticedColor{1, 0, 0, 1};

// A missing game manager or character counts as not full, so movers then keep their normal speed.
bool CrewIsFull() {
    GameManager* gm = GameManager::Instance();
    Character* crew = gm ? gm->character.Get() : nullptr;
    return crew && crew->isPodsMax();
}

// The surface the agents walk: the one last built that still has data.
bool MeshHasData() {
    Platform::NavigationServer* nav = Platform::NavigationServer::Current();
    Platform::NavSurface* surface = nav ? nav->ActiveSurface() : nullptr;
    return surface && surface->HasData();
}

}  // namespace

void Ai::OnFirstFrame() {
    Core::TweakableManager::Register(*this);
    if (Core::HumanPuppet* puppet = humanPuppet.Get()) puppet->PlayAnimation(Core::EnumAnimationHumanType::Idle);
    if (Platform::SceneObject* t = trail.Get()) t->SetActive(false);
    waitBeforeStart();
    if (Platform::NavAgent* a = agent.Get()) a->SetSpeed(normalSpeed);
    // An authored target is kept; the crew's crosshair is only the fallback.
    if (!targetPos)
        if (GameManager* gm = GameManager::Instance())
            if (Character* crew = gm->character.Get()) targetPos = crew->crossHairTransform;
}

void Ai::OnFrame() { RunRules(); }

void Ai::OnDestroyed() { Core::TweakableManager::Unregister(*this); }

void Ai::DescribeFields(Platform::FieldList& fields) const {
    fields.Add("normalSpeed", &Ai::normalSpeed, Core::Tweakable(0.5f));
    fields.Add("fullSpeed", &Ai::fullSpeed, Core::Tweakable(0.5f));
    fields.Add("extraRotationSpeed", &Ai::extraRotationSpeed, Core::Tweakable(10));
}

void Ai::ApplyCrewSpeed() {
    if (Platform::NavAgent* a = agent.Get()) a->SetSpeed(CrewIsFull() || isEndGame ? fullSpeed : normalSpeed);
}

// On an early false nothing has been changed: cutter, speed and animation stay as the last
// complete run left them.
bool Ai::RunRules() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !MeshHasData()) return false;
    CutManager* cutter = cutManager.Get();
    if (cutter && gm->playerData) {
        const Vec3 scale = Vec3::One() * gm->playerData->getScaleAtCurrentLevel();
        // Only a change moves the cutter's collider.
        if (!(cutter->Tf().LocalScale() == scale)) cutter->Tf().SetLocalScale(scale);
    }
    const bool slow = !(CrewIsFull() || isEndGame);
    if (cutter) cutter->canCut = slow;
    ApplyCrewSpeed();
    extraRotation();
    updateAnimation();
    if (!isEndGame) {
        updateGrassCutBehaviour();
    } else if (LevelManager* levels = LevelManager::instance()) {
        GrassLevelManager* level = levels->currentGrassLevelManager.Get();
        Platform::SceneObject* spawn = level ? level->spawnPoint() : nullptr;
        // Without a spawn point the mover simply stays active. The distance includes height, so
        // the two points must also be level to within 0.1.
        if (spawn && Vec3::Distance(Tf().Position(), spawn->Tf().Position()) < kArrivedDistance) Object().SetActive(false);
    }
    return true;
}

void Ai::TurnTowardWaypoint(float factor) {
    Platform::NavAgent* a = agent.Get();
    if (!a) return;
    Vec3 target = a->SteeringTarget();
    const Vec3 position = Tf().Position();
    // Flattening the target to the mover's own height makes this a pure yaw turn, so a waypoint up
    // or down a slope does not tilt the body.
    target.y = position.y;
    const Vec3 forward = target - position;
    // A waypoint straight above, below or at the mover gives no direction to look in, so the
    // rotation is kept.
    if (forward == Vec3::Zero()) return;
    Tf().SetRotation(Quat::Slerp(Tf().Rotation(), Quat::LookRotation(forward), Platform::Mathf::Clamp01(factor)));
}

// At the default speed of 100, a frame of 0.01 s or longer reaches factor 1 and turns all the way
// at once; a speed of 10 at 0.02 s covers 0.2 of the remaining turn.
void Ai::extraRotation() { TurnTowardWaypoint(extraRotationSpeed * Platform::Time::frameDelta()); }

void Ai::feedDirection(Vec3 targetPos_) {
    if (Platform::NavAgent* a = agent.Get()) a->SetDestination(targetPos_);
}

void Ai::stopAgent() {
    if (Platform::NavAgent* a = agent.Get()) a->SetStopped(true);
}

void Ai::resumeAgent() {
    if (Platform::NavAgent* a = agent.Get()) a->SetStopped(false);
}

Vec3 Ai::dirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    if (!angleIsGlobal) angleInDegrees += Tf().EulerAngles().y;
    const float r = angleInDegrees * Platform::Mathf::Deg2Rad;
    // Yaw 0 points along +z and yaw 90 along +x, hence sine for x and cosine for z.
    return {std::sin(r), 0, std::cos(r)};
}

// Returns the first matching blade in the order the physics query gives, which need not be the
// nearest. The loop still runs to its end, because each visible unlocked blade has to be marked as
// noticed, not just the one returned.
Grass* Ai::hasDetectedGrass() {
    const Vec3 position = Tf().Position();
    const std::vector<Platform::Collider*> around = Platform::Physics::OverlapSphere(position, fovRadius);
    if (around.empty()) return nullptr;
    const Vec3 forward = Tf().Forward();
    // The view angle is the full cone: 120 means up to 60 degrees to either side of forward.
    const float halfAngle = viewAngle * 0.5f;
    Grass* first = nullptr;
    for (Platform::Collider* c : around) {
        Platform::SceneObject& o = c->Object();
        const Vec3 offset = o.Tf().Position() - position;
        const float distance = offset.Length();
        // Besides skipping grass at the mover's feet, this keeps the division below away from
        // zero.
        if (distance <= kMinGrassDistance) continue;
        const Vec3 dir = offset / distance;
        // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives
        // NaN; the clamp prevents that.
        const float angle = std::acos(Platform::Mathf::Clamp(Vec3::Dot(forward, dir), -1, 1)) * Platform::Mathf::Rad2Deg;
        if (angle >= halfAngle) continue;
        Grass* blade = o.Get<Grass>();
        if (!blade || blade->hasLock()) continue;
        // Every mover sees the blades ahead every frame: the colour is written once.
        if (!blade->IsNoticed()) {
            blade->SetNoticed();
            if (Platform::Renderer* r = o.GetInChildren<Platform::Renderer>()) r->MaterialInstance().SetMainColor(kNoticedColor);
        }
        if (!first) first = blade;
    }
    return first;
}

void Ai::updateGrassCutBehaviour() {
    // The order matters: with a full crew the search is skipped, so no blades are marked or
    // coloured either.
    const bool cutting = !CrewIsFull() && hasDetectedGrass() != nullptr;
    // Passes while cutting goes on and once more on the frame it ends, so that last pass switches
    // the animation and trail off.
    if (!cutting && !isCuttingGrass) return;
    isCuttingGrass = cutting;
    if (Core::HumanPuppet* puppet = humanPuppet.Get())
        if (Platform::Animator* a = puppet->animator.Get()) a->SetBool(kBoolCut, cutting);
    if (Platform::SceneObject* t = trail.Get(); t && t->IsActiveSelf() != cutting) t->SetActive(cutting);
}

void Ai::updateAnimation() {
    Platform::NavAgent* a = agent.Get();
    Core::HumanPuppet* puppet = humanPuppet.Get();
    // A stopped agent keeps whatever animation it has, and its remaining distance is not
    // consulted.
    if (!a || a->IsStopped() || !puppet) return;
    Platform::Animator* animator = puppet->animator.Get();
    const std::string& state = animator ? animator->CurrentStateName(0) : std::string();
    const float remaining = a->RemainingDistance();
    // Each switch starts only from the opposite state, so run or idle is not requested again while
    // already playing, and other states are left to finish.
    if (remaining <= kArrivedDistance && state == kStateRun) puppet->PlayAnimation(Core::EnumAnimationHumanType::Idle);
    else if (remaining > kArrivedDistance && state == kStateIdle) puppet->PlayAnimation(Core::EnumAnimationHumanType::Run);
}

}  // namespace CustomGame
