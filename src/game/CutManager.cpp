/*
 * Cuts grass on trigger contact and, for the main mover alone, publishes its position and bend
 * range to the shaders each frame. Both trigger events lead to TryCut, so a blade already inside
 * the volume is cut once canCut turns true.
 */
#include "game/CutManager.h"

#include "game/GameManager.h"
#include "game/Grass.h"
#include "game/PlayerData.h"
#include "platform/graphics/ShaderGlobals.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace CustomGame {

// Level 0 gives 1.05 + 0.35 * 0.1 = 1.085, and level 9 reaches 1.4.
float CutManager::GlobalRange(int speedLevel) {
    return Platform::Mathf::Lerp(kRangeMin, kRangeMax, static_cast<float>(speedLevel + 1) / 10.0f);
}

void CutManager::OnFrame() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !isMainAI) return;
    const Platform::Vec3 p = Tf().Position();
    Platform::ShaderGlobals::SetGlobalVector(Platform::ShaderGlobals::kGlobalPos, {p.x, p.y, p.z, 0});
    if (gm->playerData)
        Platform::ShaderGlobals::SetGlobalFloat(Platform::ShaderGlobals::kGlobalRange,
                                                GlobalRange(gm->playerData->getLevelByType(UpgradableType::Speed)));
}

void CutManager::TryCut(Platform::Collider& other) {
    if (!canCut || !other.CompareTag(kTagGrass)) return;
    if (Grass* blade = other.Object().Get<Grass>()) blade->cut();
}

}  // namespace CustomGame
