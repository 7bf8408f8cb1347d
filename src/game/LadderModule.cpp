/*
 * Carries the crosshair between the two ends of a ladder, checking once a frame. OnFrame either
 * waits for the crosshair to leave the arrival end or looks for an end it has entered; side and
 * waitTriggerExit carry that state from frame to frame. AddToLevel attaches and unlocks the
 * modules.
 */
#include "game/LadderModule.h"

#include <string>

#include "game/Character.h"
#include "game/GameManager.h"
#include "game/level/LevelBuilder.h"
#include "game/level/LevelDescription.h"
#include "game/level/LevelNames.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace CustomGame {

using Side = Ladder::LadderSide;

void LadderModule::OnFrame() {
    if (isLocked) return;
    // The crosshair lands at the centre of the other trigger, so without this wait the next frame
    // would carry it straight back.
    if (waitTriggerExit) {
        // Only leaving the end it was sent to re-arms the ladder.
        const Ladder& arrival = side == Side::Bot ? topLadder : bottomLadder;
        if (!arrival.isCrosshairNearTrigger()) waitTriggerExit = false;
        return;
    }
    const Ladder* destination = nullptr;
    // The top is tested first and wins where the two triggers overlap.
    if (topLadder.isCrosshairNearTrigger()) {
        side = Side::Top;
        destination = &bottomLadder;
    } else if (bottomLadder.isCrosshairNearTrigger()) {
        side = Side::Bot;
        destination = &topLadder;
    } else {
        return;
    }
    const Platform::SceneObject* to = destination->triggerPosition.Get();
    // Leaves before the wait is set, so a missing destination does not block the ladder.
    if (!to) return;
    waitTriggerExit = true;
    telepCrosshair(to->Tf().Position());
}

void LadderModule::telepCrosshair(Platform::Vec3 pos) {
    Platform::Log::Info(kMsgTeleporting);
    GameManager* gm = GameManager::Instance();
    if (Character* crew = gm ? gm->character.Get() : nullptr) crew->PlaceCrosshair(pos);
}

void LadderModule::AddToLevel(Platform::SceneObject& levelRoot, const LevelDescription& level) {
    Platform::SceneObject* group = levelRoot.FindChild(LevelNames::kLadders);
    for (size_t i = 0; group && i < level.ladders.size(); ++i) {
        Platform::SceneObject* object = group->FindChild(LevelBuilder::LadderName(i));
        if (!object) continue;
        auto& ladder = object->AddComponent<LadderModule>();
        // A module starts locked and would otherwise ignore every frame.
        ladder.isLocked = false;
        const float radius = level.ladders[i].radius;
        ladder.topLadder = {object->FindChild(LevelNames::kLadderTop), radius, Side::Top};
        ladder.bottomLadder = {object->FindChild(LevelNames::kLadderBottom), radius, Side::Bot};
    }
}

}  // namespace CustomGame
