#pragma once
// The flat things of the world, through the quad batch: decals right after the opaque meshes,
// then sprites, particles (camera-facing quads), trails (camera-facing ribbons) and world texts,
// sorted together by sorting layer, order in layer, then far to near.
#include <vector>

#include "platform/gl/GlFrame.h"

namespace Platform {

class Engine;
class SpriteRenderer;
class ParticleSystem;
class TrailRenderer;
class WorldText;
class Renderer;

class GlWorldPass {
public:
    explicit GlWorldPass(GlResources& resources) : _r(resources) {}

    void DrawDecals(Engine& engine, const GlFrame& frame);
    void DrawSorted(Engine& engine, const GlFrame& frame);
    int ItemCount() const { return _items; }

private:
    struct Item {
        int layer;
        int order;
        float depth;
        int kind;
        Renderer* renderer;
    };

    void Begin(const GlFrame& frame);
    void Sprite(const SpriteRenderer& s);
    void Particles(const ParticleSystem& ps, const GlFrame& frame);
    void Trail(const TrailRenderer& t, const GlFrame& frame);
    void Text(const WorldText& t);

    GlResources& _r;
    std::vector<Item> _sorted;
    std::vector<LaidGlyph> _glyphs;
    int _items = 0;
};

}  // namespace Platform
