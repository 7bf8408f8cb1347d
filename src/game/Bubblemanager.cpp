/*
 * Moves a screen-space bubble after a world-space target and switches it on and off with the
 * crew's load. The target comes from outside, and each frame OnFrame reads the load from the crew,
 * lets Follow ease the bubble and then sets its visibility.
 */
#include "game/Bubblemanager.h"

#include "frame/CoreGameManager.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/UiRect.h"

namespace CustomGame {

void Bubblemanager::feedBubbleTarget(Platform::SceneObject* t) { followTarget = t; }

// OnFrame returns early without a target and would no longer hide the bubble, so it is hidden
// here.
void Bubblemanager::clearBubbleTarget() {
    followTarget.Reset();
    if (Platform::SceneObject* b = bubble.Get()) b->SetActive(false);
}

void Bubblemanager::OnFrame() {
    Core::CoreGameManager* core = Core::CoreGameManager::Instance();
    const Platform::SceneObject* target = followTarget.Get();
    if (!core || !core->IsGameRunning() || !target) return;
    GameManager* gm = GameManager::Instance();
    const Character* crew = gm ? gm->character.Get() : nullptr;
    const bool full = crew && crew->isPodsMax();
    Platform::SceneObject* b = bubble.Get();
    if (!b) return;
    // Following goes on while the bubble is hidden, so it appears near its target instead of
    // sliding in from an old place.
    Follow(*b, *target);
    if (b->IsActiveSelf() != full) b->SetActive(full);
}

void Bubblemanager::Follow(Platform::SceneObject& b, const Platform::SceneObject& target) const {
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!camera) return;
    const Platform::Vec3 screen = camera->WorldToScreen(target.Tf().Position() + offset);
    // The same path as the flying coins: world to screen pixels through the main camera, then into
    // the canvas rectangle the bubble is placed in.
    const Platform::Transform* parent = b.Tf().Parent();
    const Platform::UiRect* space = parent ? parent->Object().Get<Platform::UiRect>() : nullptr;
    const Platform::Vec2 goal = space ? space->ScreenToLocal({screen.x, screen.y}) : Platform::Vec2{screen.x, screen.y};
    const Platform::Vec3 at = b.Tf().LocalPosition();
    // At 60 frames per second k is about 0.17, and a frame of 0.1 s or longer puts the bubble
    // right on its goal.
    const float k = Platform::Mathf::Clamp01(Platform::Time::frameDelta() * kFollowRate);
    const Platform::Vec2 next = Platform::Vec2::Lerp({at.x, at.y}, goal, k);
    b.Tf().SetLocalPosition({next.x, next.y, at.z});
}

}  // namespace CustomGame
