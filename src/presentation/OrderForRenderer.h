#pragma once
// Gives a mesh, particle or trail renderer the sorting layer and order of a sprite renderer, so
// that it draws in the same place among the see-through pieces.
#include <string>

#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Core {

class OrderForRenderer : public Platform::Component {
public:
    enum class EnumRendererType { None = 0, MeshRenderer = 1, ParticleRenderer = 2, TrailRenderer = 3 };

    Platform::Ref<Platform::SpriteRenderer> spriteRenderOrder;
    EnumRendererType rendererType = EnumRendererType::None;

    static std::string TypeText(EnumRendererType type);

protected:
    void OnFirstFrame() override;
};

}  // namespace Core
