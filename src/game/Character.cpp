/*
 * Builds the crew at each reset, counts its load and steers the crosshair. Reset destroys the old
 * movers, empties the lists and spawns up to the saved worker count; the first mover spawned
 * becomes the lead, and later ones are handed to it. Capacity follows the length of Villager, so
 * it is recomputed after each change to that list. Init must run first, since the HUD text, the
 * player data and the level number are reached through the managers it stores.
 */
#include "game/Character.h"

#include <cmath>
#include <string>

#include "devtools/Tweakable.h"
#include "devtools/TweakableManager.h"
#include "frame/CoreGameManager.h"
#include "game/Ai.h"
#include "game/AiMain.h"
#include "game/Bubblemanager.h"
#include "game/GameManager.h"
#include "game/GrassLevelManager.h"
#include "game/LevelManager.h"
#include "game/PlayerData.h"
#include "game/UIManager.h"
#include "game/level/LevelNames.h"
#include "input/InputManager.h"
#include "input/VirtualJoystick.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/rig/TargetGroup.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace CustomGame {

using Platform::Vec3;

namespace {

GrassLevelManager* CurrentLevel() {
    LevelManager* levels = LevelManager::instance();
    return levels ? levels->currentGrassLevelManager.Get() : nullptr;
}

// A zero vector stays zero instead of being divided by its length, so a joystick at rest gives a
// valid probe.
Vec3 NormalizedOrZero(Vec3 v) {
    const float length = v.Length();
    return length > 0 ? v / length : Vec3{};
}

}  // namespace

void Character::OnFirstFrame() { Core::TweakableManager::Register(*this); }

void Character::OnDestroyed() { Core::TweakableManager::Unregister(*this); }

// A changed initialPods or podsPerVillager reaches maxPods only at the next updateVillagerCount,
// which also overwrites a maxPods set by hand.
void Character::DescribeFields(Platform::FieldList& fields) const {
    fields.Add("maxPods", &Character::maxPods, Core::Tweakable(5));
    fields.Add("initialPods", &Character::initialPods, Core::Tweakable(5));
    fields.Add("podsPerVillager", &Character::podsPerVillager, Core::Tweakable());
    fields.Add("crossHairSpeed", &Character::crossHairSpeed, Core::Tweakable(0.5f));
}

// The main mover counts too: with the defaults, a crew of three gives 10 + 5 * 3 = 25.
int Character::getMaxPods() const { return initialPods + podsPerVillager * static_cast<int>(Villager.size()); }

void Character::Init(GameManager& gameCustom_) {
    _gameCustom = &gameCustom_;
    _gameCore = gameCustom_.GameCore();
    _input = _gameCore ? _gameCore->InputManager.Get() : nullptr;
    BaseThing::Init();
    updateVillagerCount();
}

void Character::RefreshPodsText() {
    if (!_gameCustom) return;
    if (UIManager* ui = _gameCustom->uiManager.Get()) ui->updatePodsTxt(static_cast<int>(std::floor(currentPods)), maxPods);
}

void Character::updateVillagerCount() {
    maxPods = getMaxPods();
    RefreshPodsText();
}

// A negative value unloads, and the load stops at zero. There is no upper limit here: a gain may
// pass maxPods, which is why isPodsMax compares with >=. The fraction is kept and only the HUD
// text is rounded down.
void Character::onPodsChange(float valueToAdd) {
    const float sum = currentPods + valueToAdd;
    currentPods = sum <= 0 ? 0 : sum;
    RefreshPodsText();
}

void Character::PlaceCrosshair(Vec3 position) {
    Platform::SceneObject* cross = crossHairTransform.Get();
    if (!cross) return;
    isTeleportingCrosshair = true;
    cross->Tf().SetPosition(position);
    isTeleportingCrosshair = false;
}

Ai* Character::WorkerNear(Vec3 centre, float radius) const {
    for (const Platform::Ref<Ai>& ref : workers)
        if (Ai* ai = ref.Get(); ai && Vec3::Distance(ai->Tf().Position(), centre) < radius) return ai;
    return nullptr;
}

// The order matters: the old movers must be destroyed before the lists that reach them are
// emptied, and the lists must be empty before spawning, because spawnNewCharacter counts Villager
// and makes a main mover only when it is empty. Without player data the crew is the main mover
// alone.
void Character::Reset() {
    BaseThing::Reset();
    const int target = _gameCustom && _gameCustom->playerData ? _gameCustom->playerData->getWorkerAtCurrentLevel() : 1;
    for (const Platform::Ref<Ai>& ai : workers)
        if (Ai* a = ai.Get()) Platform::Destroy(a->Object());
    Villager.clear();
    // The bubble follows the head of the main mover just destroyed; spawning gives it the new one.
    if (Bubblemanager* bubble = Bubblemanager::instance()) bubble->clearBubbleTarget();
    workers.clear();
    mainAI.Reset();
    if (Platform::TargetGroup* group = cameraTargetGroup.Get()) group->Clear();
    // Villager is empty here, so the capacity falls back to initialPods before the new movers
    // raise it again.
    resetVillagerCount();
    if (GrassLevelManager* level = CurrentLevel())
        if (Platform::SceneObject* spawn = level->spawnPoint()) PlaceCrosshair(spawn->Tf().Position());
    // The end cinematic raises this lock, and the new level needs the crosshair to move again.
    lockController = false;
    spawnNewCharacter(target);
    StopAllRoutines();
}

// The argument is the total wanted, not the number to add: with one mover present, 3 spawns two. A
// total at or below the present size changes nothing, and surplus movers are not removed.
void Character::spawnNewCharacter(int workerCountToReach) {
    const int n = static_cast<int>(Villager.size());
    Platform::Log::Info(kMsgCurrentWorkers + std::to_string(n));
    Platform::Log::Info(kMsgNeededWorkers + std::to_string(workerCountToReach - n));
    Platform::Log::Info(kMsgNewWorkerCount + std::to_string(workerCountToReach));
    if (workerCountToReach - n <= 0) return;
    GrassLevelManager* level = CurrentLevel();
    Platform::SceneObject* spawn = level ? level->spawnPoint() : nullptr;
    if (!spawn) {
        Platform::Log::Error("[Character] the current level has no spawn point: no mover spawned");
        return;
    }
    Platform::Transform* holder = CharacterHolder ? &CharacterHolder->Tf() : nullptr;
    for (int i = n; i < workerCountToReach; ++i) {
        // Asked again for each mover, so only the first one into an empty crew is the main mover.
        const bool isMain = Villager.empty();
        Vec3 at = spawn->Tf().Position();
        if (isMain && level->firstCharacterOverrideSpawn && _gameCore && _gameCore->RealLevel() == 1)
            at = level->firstCharacterOverrideSpawn->Tf().Position();
        Platform::SceneObject& mover =
            Platform::Instantiate(isMain ? CharacterMainPrefab : CharacterPrefab, at, Platform::Quat::Identity(), holder);
        Ai* ai = mover.Get<Ai>();
        if (!ai) {
            Platform::Log::Error("[Character] the mover template \"" + mover.Name() + "\" carries no Ai");
            Platform::Destroy(mover);
            return;
        }
        Platform::TargetGroup* group = cameraTargetGroup.Get();
        if (isMain) {
            if (group) group->AddMember(mover, kMainWeight, kMemberRadius);
            mainAI = mover.Get<AiMain>();
            if (Bubblemanager* bubble = Bubblemanager::instance(); bubble && mainAI) bubble->followTarget = mainAI->head;
        } else {
            if (group) group->AddMember(mover, kWorkerWeight, kMemberRadius);
            // The main mover is spawned first, so mainAI is already set when the workers join its
            // list.
            if (AiMain* lead = mainAI.Get()) lead->ais.push_back(ai);
        }
        Villager.push_back(ai);
        workers.push_back(ai);
        // Done inside the loop, so the capacity matches the movers already added even if a later
        // template fails and ends the spawning.
        updateVillagerCount();
    }
}

bool Character::DoUpdate() {
    if (!BaseThing::DoUpdate() || lockController) return false;
    updateCrosshair();
    return true;
}

// Tests the ground a little ahead of the crosshair before moving. The ray starts at height 50 and
// reaches down to -50; with no hit, or on ground too steep, the crosshair stays where it is for
// this frame.
void Character::updateCrosshair() {
    if (isTeleportingCrosshair) return;
    Platform::SceneObject* cross = crossHairTransform.Get();
    if (!cross) return;
    const Platform::Vec2 d = Joystick ? Joystick->InputDirection() : Platform::Vec2{};
    const Vec3 step{d.x, 0, d.y};
    Platform::Transform& tf = cross->Tf();
    const Vec3 probe = tf.Position() + NormalizedOrZero(step) * kProbeStep;
    rayCastStartPos = {probe.x, kProbeHeight, probe.z};
    static const uint32_t mask = Platform::Layers::Mask({LevelNames::kLayerLevel, LevelNames::kLayerGround});
    Platform::RaycastHit hit;
    if (!Platform::Physics::RayCast(rayCastStartPos, {0, -1, 0}, kProbeLength, mask, hit) || !hit.collider) return;
    // The angle between the ground normal and straight up: flat ground gives 0, and a normal with
    // y = 0.87 gives about 30 degrees, which is refused unless the collider is tagged as stairs.
    // The clamp keeps a rounding error just above 1 from making acos return NaN.
    const float slope =
        std::acos(Platform::Mathf::Clamp(Vec3::Dot(NormalizedOrZero(hit.normal), Vec3::Up()), -1, 1)) * Platform::Mathf::Rad2Deg;
    if (slope >= kMaxCrosshairSlope && !hit.collider->CompareTag(LevelNames::kTagStairs)) return;
    Vec3 p = tf.Position();
    // Only the height comes from the hit. The horizontal step follows separately and uses the raw
    // joystick vector, so a smaller tilt moves the crosshair more slowly.
    p.y = hit.point.y;
    tf.SetPosition(p);
    tf.SetPosition(tf.Position() + tf.TransformDirection(step * crossHairSpeed * Platform::Time::frameDelta()));
}

}  // namespace CustomGame
