#pragma once
// The look of the whole world for one engine: background, ambient light, distance fog.
#include "platform/math/Vec.h"
#include "platform/scene/Engine.h"

namespace Platform {

class RenderSettings : public EngineService {
public:
    explicit RenderSettings(Engine&) {}
    static RenderSettings& Of(Engine& engine) { return engine.Service<RenderSettings>(); }

    Color clearColor{0.53f, 0.76f, 0.92f, 1};
    Color ambientColor{0.45f, 0.47f, 0.52f, 1};
    bool fog = false;
    Color fogColor{0.53f, 0.76f, 0.92f, 1};
    float fogStart = 30;  // distance from the camera where the fog begins
    float fogEnd = 120;   // and where it hides everything
};

}  // namespace Platform
