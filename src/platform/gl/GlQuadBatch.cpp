/*
 * Gathers triangles in memory and sends them to GL in one draw per run of equal texture and blend
 * mode. SetTexture and SetBlend draw what is pending before they switch, so primitives reach the
 * screen in the order they were added. Flush binds the texture on unit 0 but no program, so the
 * right program and its view must be in place before a state change as well as before an explicit
 * Flush.
 */
#include "platform/gl/GlQuadBatch.h"

#include <cstddef>

#include "platform/gl/GlShaderSources.h"

namespace Platform {

GlQuadBatch::GlQuadBatch() {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const GLsizei stride = sizeof(QuadVertex);
    glEnableVertexAttribArray(GlAttrib::kQuadPosition);
    // The vertex array records the buffer bound at this moment, so Flush can refill that buffer
    // without describing the layout again.
    glVertexAttribPointer(GlAttrib::kQuadPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(GlAttrib::kQuadUv);
    glVertexAttribPointer(GlAttrib::kQuadUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(GlAttrib::kQuadColor);
    glVertexAttribPointer(GlAttrib::kQuadColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
    glBindVertexArray(0);
}

GlQuadBatch::~GlQuadBatch() {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
}

void GlQuadBatch::SetTexture(GLuint texture) {
    if (texture == _texture) return;
    // Comes before the assignment because Flush draws with the stored texture; the pending
    // triangles belong to the old one.
    Flush();
    _texture = texture;
}

void GlQuadBatch::SetBlend(BlendMode blend) {
    if (blend == _blend) return;
    Flush();
    _blend = blend;
}

void GlQuadBatch::Quad(const std::array<Vec3, 4>& c, const std::array<Vec2, 4>& uv, Color color) {
    const QuadVertex bl{c[0], uv[0], color}, tl{c[1], uv[1], color}, tr{c[2], uv[2], color}, br{c[3], uv[3], color};
    // Two triangles share the diagonal from bottom-left to top-right, and both run clockwise.
    _vertices.insert(_vertices.end(), {bl, tl, tr, bl, tr, br});
}

void GlQuadBatch::Quad(const std::array<Vec3, 4>& corners, Vec2 uvMin, Vec2 uvMax, Color color) {
    Quad(corners, {uvMin, Vec2{uvMin.x, uvMax.y}, uvMax, Vec2{uvMax.x, uvMin.y}}, color);
}

void GlQuadBatch::Triangle(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c) {
    _vertices.insert(_vertices.end(), {a, b, c});
}

void GlQuadBatch::ApplyBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Opaque: glDisable(GL_BLEND); break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // The alpha factors are zero and one, so additive quads leave the target's alpha as it
            // was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        default:
            glEnable(GL_BLEND);
            // Alpha has its own source factor of one so that coverage adds up: 0.5 over 0.5 gives
            // 0.5 + 0.5 × 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

void GlQuadBatch::Flush() {
    if (_vertices.empty()) return;
    ApplyBlend(_blend);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // A fresh store each time: the driver need not wait for the previous draw to finish with it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(QuadVertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    glBindVertexArray(0);
    _vertices.clear();
    ++_drawCalls;
}

}  // namespace Platform
