/*
 * Keeps a flight of stairs drawn with the material that fits its lock state, and finds a worker
 * close to it. SetLook stores the renderer, both materials and the detection radius; it does not
 * touch the renderer's material, which OnFrame swaps when it differs from the wanted one.
 */
#include "game/stairs.h"

#include <algorithm>

#include "game/Character.h"
#include "game/GameManager.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace CustomGame {

namespace {

constexpr float kPhantomAlpha = 0.35f;

}  // namespace

void stairs::OnFrame() {
    Platform::Renderer* renderer = stairRenderer.Get();
    const std::shared_ptr<Platform::Material>& wanted = isLocked ? phantomMat : normalMat;
    // Only a change is written: setting a material drops the renderer's other slots and its instance.
    if (renderer && wanted && renderer->SharedMaterial() != wanted) renderer->SetSharedMaterial(wanted);
}

Ai* stairs::isSomeoneNearTrigger() const {
    GameManager* gm = GameManager::Instance();
    // Without a game manager or a character the answer is that nobody is near.
    const Character* crew = gm ? gm->character.Get() : nullptr;
    return crew ? crew->WorkerNear(Tf().Position(), radiusDetection) : nullptr;
}

std::shared_ptr<Platform::Material> stairs::MakePhantom(const Platform::Material& normal) {
    // Works on a copy so that unlocked stairs sharing the normal material keep their look. An
    // alpha of 0.8 becomes 0.28.
    auto phantom = std::make_shared<Platform::Material>(normal);
    Platform::Color c = phantom->MainColor();
    c.a *= kPhantomAlpha;
    phantom->SetMainColor(c);
    phantom->SetBlend(Platform::BlendMode::Transparent);
    phantom->SetName(normal.Name() + " (Phantom)");
    return phantom;
}

void stairs::SetLook(Platform::Renderer& renderer, std::shared_ptr<Platform::Material> normal,
                     std::shared_ptr<Platform::Material> phantom) {
    stairRenderer = &renderer;
    normalMat = std::move(normal);
    phantomMat = std::move(phantom);
    // Half the larger horizontal side is used and height is ignored: bounds of 2 × 3 × 4 give a
    // radius of 2.
    const Platform::Vec3 extent = renderer.WorldBounds().Size() * 0.5f;
    radiusDetection = std::max(extent.x, extent.z);
}

}  // namespace CustomGame
