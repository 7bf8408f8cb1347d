#pragma once
// Base of the code-managed 3D figures: the meshes, renderers, bodies and particle systems the
// figure is made of, as authored (no behaviour reads them).
#include <memory>
#include <vector>

#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Handle.h"
#include "presentation/BaseThing.h"

namespace Core {

class Base3dPuppet : public BaseThing {
public:
    std::vector<std::shared_ptr<const Platform::Mesh>> meshFilters;
    std::vector<Platform::Ref<Platform::MeshRenderer>> meshRenderers;
    std::vector<Platform::Ref<Platform::Rigidbody>> rigidbodies;
    std::vector<Platform::Ref<Platform::ParticleSystem>> particleSystems;
};

}  // namespace Core
