#pragma once
// The bubble over the main mover's head that tells the player the crew is full and must go and
// sell. While the game runs it follows the followed point on screen and shows exactly while the
// carried load is at the capacity; on the start and end screens it stays as it is.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class SceneObject;
}

namespace CustomGame {

class Bubblemanager : public Platform::Component {
public:
    static constexpr float kFollowRate = 10;  // share of the way to the target per second, clamped to 1

    static Bubblemanager* instance() { return _instance; }

    // Added to the followed point, in world units.
    Platform::Vec3 offset{};
    // A UI element of the HUD canvas; its position is kept in its parent's rectangle space.
    Platform::Ref<Platform::SceneObject> bubble;
    Platform::Ref<Platform::SceneObject> followTarget;

    void feedBubbleTarget(Platform::SceneObject* t);
    // Empties the target and hides the bubble.
    void clearBubbleTarget();

protected:
    void OnCreate() override { _instance = this; }
    void OnFrame() override;
    void OnDestroyed() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    // Eases the bubble toward the screen point of the followed point.
    void Follow(Platform::SceneObject& b, const Platform::SceneObject& target) const;

    static inline Bubblemanager* _instance = nullptr;
};

}  // namespace CustomGame
