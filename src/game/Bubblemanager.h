#pragma once
// The bubble over the main mover's head that tells the player the crew is full. For now it only
// keeps its target; following it on screen comes with the game's HUD.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class SceneObject;
}

namespace CustomGame {

class Bubblemanager : public Platform::Component {
public:
    static Bubblemanager* instance() { return _instance; }

    Platform::Vec3 offset{};
    Platform::Ref<Platform::SceneObject> bubble;
    Platform::Ref<Platform::SceneObject> followTarget;

    void feedBubbleTarget(Platform::SceneObject* t);
    // Empties the target and hides the bubble.
    void clearBubbleTarget();

protected:
    void OnCreate() override { _instance = this; }
    void OnDestroyed() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline Bubblemanager* _instance = nullptr;
};

}  // namespace CustomGame
