/*
 * Copies a sprite renderer's sorting layer and order to a renderer on this component's own object,
 * once, on the first frame. rendererType decides which component is looked up, and later changes
 * to the sprite's sorting are not followed.
 */
#include "presentation/OrderForRenderer.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Core {

std::string OrderForRenderer::TypeText(EnumRendererType type) {
    switch (type) {
        case EnumRendererType::None: return "None";
        case EnumRendererType::MeshRenderer: return "MeshRenderer";
        case EnumRendererType::ParticleRenderer: return "ParticleRenderer";
        case EnumRendererType::TrailRenderer: return "TrailRenderer";
    }
    // A number outside the enumeration comes out as digits, 7 as "7", so the error message in
    // OnFirstFrame can still show it.
    return std::to_string(static_cast<int>(type));
}

void OrderForRenderer::OnFirstFrame() {
    Platform::Renderer* target = nullptr;
    switch (rendererType) {
        case EnumRendererType::MeshRenderer: target = Object().Get<Platform::MeshRenderer>(); break;
        case EnumRendererType::ParticleRenderer: target = Object().Get<Platform::ParticleSystem>(); break;
        case EnumRendererType::TrailRenderer: target = Object().Get<Platform::TrailRenderer>(); break;
        default: Platform::Log::Error("[OrderForRenderer] rendererType: " + TypeText(rendererType) + " not supported"); return;
    }
    const Platform::SpriteRenderer* source = spriteRenderOrder.Get();
    // The target is null when the object has no such component, the source when its reference is
    // empty; the sorting then stays as it was.
    if (!target || !source) return;
    target->SetSortingLayerName(source->SortingLayerName());
    target->SetSortingOrder(source->SortingOrder());
}

}  // namespace Core
