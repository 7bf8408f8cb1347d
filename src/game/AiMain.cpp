/*
 * Moves the crew's leader from the joystick and arranges the other members around it. Each frame
 * runs the shared rules first, then the leader's own move, then the ring, so the workers' targets
 * use the leader's position after its step. The end of the level replaces both joystick and ring
 * with one common destination.
 */
#include "game/AiMain.h"

#include <cmath>
#include <numbers>

#include "frame/CoreGameManager.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "game/GrassLevelManager.h"
#include "game/LevelManager.h"
#include "input/VirtualJoystick.h"
#include "platform/navigation/NavAgent.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace CustomGame {

using Platform::Vec3;

namespace {

constexpr int kPriorityMin = 10;
constexpr int kPriorityMaxExclusive = 100;

Platform::SceneObject* SpawnPoint() {
    LevelManager* levels = LevelManager::instance();
    GrassLevelManager* level = levels ? levels->currentGrassLevelManager.Get() : nullptr;
    return level ? level->spawnPoint() : nullptr;
}

}  // namespace

void AiMain::OnFrame() {
    RunRules();
    if (!GameManager::Instance()) return;
    // RunRules returns before setting the speed when the mesh has no data, so it is set here for
    // that case too.
    ApplyCrewSpeed();
    // From here on the destination given by startEndCinematicAi must stand; move and
    // updateAiPosition would overwrite it.
    if (isEndGame) return;
    move();
    updateAiPosition();
}

void AiMain::move() {
    Core::CoreGameManager* core = Core::CoreGameManager::Instance();
    if (!core || !core->IsGameRunning()) return;
    GameManager* gm = GameManager::Instance();
    Character* crew = gm ? gm->character.Get() : nullptr;
    const Platform::Vec2 input = crew && crew->Joystick ? crew->Joystick->InputDirection() : Platform::Vec2{};
    // Only the stick's direction counts: a half-pushed stick moves the leader as fast as a fully
    // pushed one.
    const Platform::Vec2 d = input.Normalized();
    movement = {d.x, 0, d.y};
    Platform::NavAgent* a = agent.Get();
    if (!a) return;
    a->MoveBy(movement * a->Speed() * kMoveFactor * Platform::Time::frameDelta());
    // The agent is already moved by hand above; the destination just ahead gives the turn below a
    // waypoint to face.
    a->SetDestination(Tf().Position() + movement);
    extraRotationMain();
}

void AiMain::extraRotationMain() { TurnTowardWaypoint(kMainTurnFactor * Platform::Time::frameDelta()); }

void AiMain::updateAiPosition() {
    const size_t n = ais.size();
    if (n == 0) return;
    radius = static_cast<int>(n) <= kSmallRingMax ? kRadiusSmallRing : kRadiusLargeRing;
    const Vec3 centre = Tf().Position();
    for (size_t a = 0; a < n; ++a) {
        Ai* worker = ais[a].Get();
        // A missing worker still counts in n, so its place on the ring stays empty and the others
        // keep their angles.
        if (!worker) continue;
        if (Platform::NavAgent* wa = worker->agent.Get(); wa && wa->IsStopped()) break;
        // Spreads the places evenly by index: with four workers they lie at 0, 90, 180 and 270
        // degrees.
        const float theta = static_cast<float>(a) * std::numbers::pi_v<float> * 2 / static_cast<float>(n);
        // The worker's own height is added to the leader's, as the ring always has.
        worker->feedDirection(centre + Vec3{std::cos(theta) * radius, worker->Tf().Position().y, std::sin(theta) * radius});
    }
}

void AiMain::startEndCinematicAi() {
    Platform::SceneObject* spawn = SpawnPoint();
    // Without a spawn point the crew gathers where the leader stands.
    const Vec3 home = spawn ? spawn->Tf().Position() : Tf().Position();
    for (const Platform::Ref<Ai>& ref : ais) {
        Ai* worker = ref.Get();
        if (!worker) continue;
        worker->startEndCinematicAi();
        // The workers now share one destination instead of separate ring places, so each draws its
        // own avoidance priority.
        if (Platform::NavAgent* wa = worker->agent.Get())
            wa->SetAvoidancePriority(Platform::Random::Range(kPriorityMin, kPriorityMaxExclusive));
        worker->feedDirection(home);
    }
    feedDirection(home);
    if (Platform::NavAgent* a = agent.Get()) a->SetSpeed(fullSpeed);
    isEndGame = true;
}

}  // namespace CustomGame
