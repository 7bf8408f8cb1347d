/*
 * Measures whether the crosshair or one of the crew's workers is close enough to a ladder end,
 * looking the crew up through the GameManager at each call.
 */
#include "game/Ladder.h"

#include "game/Character.h"
#include "game/GameManager.h"
#include "platform/scene/SceneObject.h"

namespace CustomGame {

namespace {

Character* Crew() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->character.Get() : nullptr;
}

}  // namespace

bool Ladder::isCrosshairNearTrigger() const {
    const Platform::SceneObject* trigger = triggerPosition.Get();
    const Character* crew = Crew();
    const Platform::SceneObject* cross = crew ? crew->crossHairTransform.Get() : nullptr;
    // The comparison is strict, so a radius left at 0 never triggers, even at distance 0.
    return trigger && cross && Platform::Vec3::Distance(cross->Tf().Position(), trigger->Tf().Position()) < triggerRadius;
}

Ai* Ladder::isSomeoneNearTrigger() const {
    const Platform::SceneObject* trigger = triggerPosition.Get();
    const Character* crew = Crew();
    return trigger && crew ? crew->WorkerNear(trigger->Tf().Position(), triggerRadius) : nullptr;
}

}  // namespace CustomGame
