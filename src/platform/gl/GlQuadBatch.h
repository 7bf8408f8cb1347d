#pragma once
// Collects textured, coloured triangles and draws them in as few calls as the texture and blend
// changes allow. Used for everything flat: sprites, particles, trails, texts, decals, the UI.
#include <epoxy/gl.h>

#include <array>
#include <vector>

#include "platform/graphics/Material.h"
#include "platform/math/Vec.h"

namespace Platform {

struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

class GlQuadBatch {
public:
    GlQuadBatch();
    ~GlQuadBatch();
    GlQuadBatch(const GlQuadBatch&) = delete;
    GlQuadBatch& operator=(const GlQuadBatch&) = delete;

    // Switching draws what was collected first.
    void SetTexture(GLuint texture);
    void SetBlend(BlendMode blend);
    // Corners bottom-left, top-left, top-right, bottom-right, with their uvs.
    void Quad(const std::array<Vec3, 4>& corners, const std::array<Vec2, 4>& uvs, Color color);
    void Quad(const std::array<Vec3, 4>& corners, Vec2 uvMin, Vec2 uvMax, Color color);
    void Triangle(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c);
    // Draws with the bound program; the caller has set its view.
    void Flush();
    int DrawCalls() const { return _drawCalls; }
    void ResetStats() { _drawCalls = 0; }

    static void ApplyBlend(BlendMode blend);

private:
    GLuint _vao = 0, _vbo = 0;
    std::vector<QuadVertex> _vertices;
    GLuint _texture = 0;
    BlendMode _blend = BlendMode::Transparent;
    int _drawCalls = 0;
};

}  // namespace Platform
