#pragma once
// A light. Directional lights shine along their object's forward; point lights from their
// position up to their range.
#include "platform/graphics/RenderList.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Platform {

class Engine;

enum class LightType { Directional, Point };

class Light : public Component, public RenderListEntry {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;  // point lights only

    Light() = default;
    explicit Light(LightType t, Color c = Color::White(), float i = 1) : type(t), color(c), intensity(i) {}

    Vec3 Direction() const;  // the way the light travels
    // The brightest active directional light of the engine, or none.
    static Light* MainDirectional(Engine& engine);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Engine* _engine = nullptr;
};

}  // namespace Platform
