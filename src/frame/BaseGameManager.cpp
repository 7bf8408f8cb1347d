/*
 * Base handling for the game's physics contacts and tutorial pauses. coroutineLoadAtStart stores
 * the game core that the other methods depend on, so it must run first. Each contact callback
 * passes its two objects to RouteContact, which can log them and answers whether the game is
 * running.
 */
#include "frame/BaseGameManager.h"

#include "frame/ColliderLink.h"
#include "frame/CoreGameManager.h"
#include "frame/Options.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "utils/Tools.h"

namespace Core {

Platform::Routine BaseGameManager::coroutineLoadAtStart(CoreGameManager& gameCore_) {
    Platform::Log::Info(kMsgLoadAtStart + std::to_string(Platform::Time::frameCount()));
    // Only the address is kept, so the core must outlive its use here. It is stored before the
    // wait, so contacts are already answered during that frame.
    _gameCore = &gameCore_;
    // In a release build the layer to trace keeps whatever value it had.
    if (!gameCore_.GameOptions().isRelease) _layerToDebug = gameCore_.GameOptions().layerColTriggerInfos;
    co_await Platform::NextFrame();
}

// Neither argument matters: the pause is lifted whichever tutorial was hidden.
void BaseGameManager::OnTutorialHide(InfoTutorial&, bool) {
    if (_gameCore) _gameCore->TogglePause(false, false);
}

// Returns false until the core is stored, and after that whatever IsGameRunning says. The trace
// comes before that answer, so contacts are logged even while the game is not running.
bool BaseGameManager::RouteContact(const char* header, const char* otherLabel, ColliderLink& link,
                                   const Platform::SceneObject* other) {
    if (!_gameCore) return false;
    const Platform::SceneObject& mine = link.Object();
    // Layer 0 can never be traced; -1 switches the trace off.
    if (_layerToDebug > 0 && (mine.Layer() == _layerToDebug || (other && other->Layer() == _layerToDebug))) {
        std::string line = std::string(header) + mine.Name() + " (" + std::to_string(mine.Layer()) +
                           ") at: " + Tools::GetPath(mine) + otherLabel;
        // Without another object the line simply ends after its label.
        if (other) line += other->Name() + " (" + std::to_string(other->Layer()) + ") at: " + Tools::GetPath(*other);
        Platform::Log::Info(line);
    }
    return _gameCore->IsGameRunning();
}

bool BaseGameManager::OnFinalTriggerEnter2D(ColliderLink& colLinkTrigger_, Platform::Collider2D& colOther) {
    return RouteContact("[BaseGameManager] OnFinalTriggerEnter2D \n->ColLinkTrigger_: ", "\n->Other:", colLinkTrigger_,
                        &colOther.Object());
}

bool BaseGameManager::OnFinalTriggerEnter(ColliderLink& colLinkTrigger_, Platform::Collider& colOther) {
    return RouteContact("[BaseGameManager] OnFinalTriggerEnter \n->ColLinkTrigger_: ", "\n->Other:", colLinkTrigger_,
                        &colOther.Object());
}

bool BaseGameManager::OnFinalTriggerStay(ColliderLink& colLinkTrigger_, Platform::Collider& colOther) {
    return RouteContact("[BaseGameManager] OnFinalTriggerStay \n->ColLinkTrigger_: ", "\n->Other:", colLinkTrigger_,
                        &colOther.Object());
}

bool BaseGameManager::OnFinalCollisionEnter(ColliderLink& colLink_, const Platform::Collision& collisionOther_) {
    // A collision may carry no collider, unlike the triggers, which receive theirs by reference;
    // RouteContact accepts null for this case.
    const Platform::SceneObject* other = collisionOther_.collider ? &collisionOther_.collider->Object() : nullptr;
    return RouteContact("[BaseGameManager] OnFinalCollisionEnter \n->colLink_: ", "\n->collisionOther_:", colLink_, other);
}

}  // namespace Core
