#pragma once
// One end of a ladder: the centre of its trigger and how near the crosshair or a mover must come
// to it.
#include "platform/scene/Handle.h"

namespace Platform {
class SceneObject;
}

namespace CustomGame {

class Ai;

struct Ladder {
    enum class LadderSide { Top = 0, Bot = 1 };

    Platform::Ref<Platform::SceneObject> triggerPosition;
    float triggerRadius = 0;
    LadderSide ladderSide = LadderSide::Top;  // authored, not read

    // Strictly nearer than triggerRadius; false without a crew, a crosshair or a trigger.
    bool isCrosshairNearTrigger() const;
    // The first of the crew's workers strictly nearer than triggerRadius, or none.
    Ai* isSomeoneNearTrigger() const;
};

}  // namespace CustomGame
