#include "game/Grass.h"

#include "game/Character.h"
#include "game/GameManager.h"
#include "game/GrassLevelManager.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"

namespace CustomGame {

void Grass::cut() {
    if (locker) return;
    locker = true;
    if (grassManager) grassManager->removeGrass(*this);
    Platform::Destroy(Object());
    if (GameManager* gm = GameManager::Instance())
        if (Character* crew = gm->character.Get()) crew->onPodsChange(kPodsPerBlade);
    if (fxPrefab && fxPrefab->IsSet()) {
        Platform::SceneObject& fx = Platform::Instantiate(*fxPrefab, Tf().Position(), Platform::Quat::Identity());
        Platform::Destroy(fx, kFxLifetime);
    }
}

}  // namespace CustomGame
