/*
 * Passes the trigger and collision contacts the engine reports on this object to the game's own
 * manager, looked up afresh for each contact, so a contact that arrives before that manager is
 * reachable is dropped.
 */
#include "frame/ColliderLink.h"

#include "frame/BaseGameManager.h"
#include "frame/CoreGameManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "utils/Tools.h"

namespace Core {
namespace {
// Null both when there is no core manager instance and when it has no game manager set; the four
// handlers test this one result.
BaseGameManager* Specific() {
    CoreGameManager* game = CoreGameManager::Instance();
    return game ? game->GameManagerSpecific.Get() : nullptr;
}
}  // namespace

// The game's answers are not needed here: the game acts on the contact itself.
void ColliderLink::OnTriggerEnter2D(Platform::Collider2D& other) {
    if (BaseGameManager* g = Specific()) g->OnFinalTriggerEnter2D(*this, other);
}

void ColliderLink::OnTriggerEnter(Platform::Collider& other) {
    if (BaseGameManager* g = Specific()) g->OnFinalTriggerEnter(*this, other);
}

void ColliderLink::OnTriggerStay(Platform::Collider& other) {
    if (BaseGameManager* g = Specific()) g->OnFinalTriggerStay(*this, other);
}

void ColliderLink::OnCollisionEnter(const Platform::Collision& collision) {
    if (BaseGameManager* g = Specific()) g->OnFinalCollisionEnter(*this, collision);
}

std::string ColliderLink::ToString() const {
    Platform::Component* owner = Owner.Get();
    // A link without an owner still gives a usable text, with its own path to find it by.
    if (!owner) return "[ColLink] OWNER NOT SET! me: " + Tools::GetPath(Object());
    return "[ColLink] Owner: " + owner->Object().Name() + " (col: " + Tools::GetPath(Object()) + ")";
}

}  // namespace Core
