#include "game/Grass.h"

#include "game/Character.h"
#include "game/GameManager.h"
#include "game/GrassLevelManager.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "presentation/SoundManager.h"

namespace CustomGame {

namespace {
// The crew cuts dozens of blades a second; a few cuts a second are what the ear wants.
constexpr float kCutSoundGapSecs = 0.2f;
}  // namespace

void Grass::cut() {
    // A blade of a field still growing stays until the level is ready; a cutter that still
    // touches it then cuts it at its next physics step.
    if (locker || (grassManager && !grassManager->isReady())) return;
    locker = true;
    if (grassManager) grassManager->removeGrass(*this);
    Platform::Destroy(Object());
    if (GameManager* gm = GameManager::Instance())
        if (Character* crew = gm->character.Get()) crew->onPodsChange(kPodsPerBlade);
    Core::SoundManager::PlayMomentOfGame(Core::SoundRef::Core_CraftFeedback, kCutSoundGapSecs);
    if (fxPrefab && fxPrefab->IsSet()) {
        Platform::SceneObject& fx = Platform::Instantiate(*fxPrefab, Tf().Position(), Platform::Quat::Identity());
        Platform::Destroy(fx, kFxLifetime);
    }
}

}  // namespace CustomGame
