#include "game/Bubblemanager.h"

#include "platform/scene/SceneObject.h"

namespace CustomGame {

void Bubblemanager::feedBubbleTarget(Platform::SceneObject* t) { followTarget = t; }

void Bubblemanager::clearBubbleTarget() {
    followTarget.Reset();
    if (Platform::SceneObject* b = bubble.Get()) b->SetActive(false);
}

}  // namespace CustomGame
