/*
 * Keeps active lights in their engine's render list, which the search for the main light scans.
 */
#include "platform/graphics/Light.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace Platform {

Vec3 Light::Direction() const { return Tf().Forward(); }

Light* Light::MainDirectional(Engine& engine) {
    Light* best = nullptr;
    // Strictly greater, so among equally bright lights the first in the list wins.
    for (Light* l : RenderList<Light>::Of(engine).Items())
        if (l->type == LightType::Directional && (!best || l->intensity > best->intensity)) best = l;
    return best;
}

void Light::OnActivate() {
    _engine = &Engine::Current();
    RenderList<Light>::Of(*_engine).Add(*this);
}

void Light::OnDeactivate() {
    // Uses the engine remembered on activation, so the light leaves the same list it joined.
    if (_engine) RenderList<Light>::Of(*_engine).Remove(*this);
    _engine = nullptr;
}

}  // namespace Platform
