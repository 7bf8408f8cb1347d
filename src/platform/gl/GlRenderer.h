#pragma once
// The OpenGL 3.3 (and OpenGL ES 3.0) driver of the rendering model. It draws what the engine's
// render lists and canvases hold, seen from the main camera, into the bound framebuffer:
//   1. clear to the render settings' background;
//   2. opaque mesh renderers, batched by mesh and material look into instanced draws: flat-shaded
//      lit meshes (the brightest directional light and the ambient, optional mown stripes),
//      unlit meshes, bending grass;
//   3. decal projectors;
//   4. see-through mesh batches, far to near;
//   5. sprites, particles, trails and world texts, by sorting layer, order and distance;
//   6. debug lines, over the scene;
//   7. every active root canvas, in order, over everything.
// Without a camera only the background and the UI are drawn.
#include <filesystem>
#include <memory>
#include <string>

namespace Platform {

class Engine;

struct GlRenderStats {
    int meshBatches = 0;
    int meshInstances = 0;
    int meshDrawCalls = 0;
    int worldItems = 0;  // sprites, particle systems, trails, texts
    int uiElements = 0;
    int quadDrawCalls = 0;
    int debugLines = 0;
};

class GlRenderer {
public:
    // Needs a current GL 3.3 core (or ES 3.0) context. Null, with `error` set, when a shader does
    // not build or the context is too old.
    static std::unique_ptr<GlRenderer> Create(std::string& error);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Draws one frame of `engine` over the whole viewport of `width` × `height` pixels. Cameras and
    // canvases read the application's screen size: keep it equal to the drawable size.
    void Render(Engine& engine, int width, int height);

    // Sprites are "<dir>/<name>.png"; by default $LC_ASSETS/sprites, else assets/sprites.
    void SetSpriteDirectory(std::filesystem::path dir);
    const GlRenderStats& LastStats() const;
    // The current context's version line, e.g. "OpenGL ES 3.2 Mesa 22.3.6".
    static std::string ContextVersion();

private:
    struct Impl;
    explicit GlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace Platform
