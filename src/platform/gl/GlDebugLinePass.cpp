/*
 * Copies the engine's debug lines into one vertex stream, two vertices per line, and draws them
 * with a single call. Create builds the program and records the vertex layout in the vertex array
 * once; Draw then refills the buffer and relies on that layout. Draw returns with depth testing
 * and face culling switched off, so a pass that follows has to set the state it needs.
 */
#include "platform/gl/GlDebugLinePass.h"

#include "platform/gl/GlShaderSources.h"
#include "platform/graphics/DebugLines.h"

namespace Platform {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Three floats of position and four of colour make a stride of 28 bytes, with the colour starting
// at byte 12.
constexpr int kFloatsPerVertex = 7;  // position, colour

}  // namespace

std::unique_ptr<GlDebugLinePass> GlDebugLinePass::Create(GlslDialect dialect, std::string& error) {
    const std::string header = GlslHeader(dialect);
    std::unique_ptr<GlDebugLinePass> pass(new GlDebugLinePass());
    // A failed build returns before any GL object exists; the destructor then finds both names
    // zero and deletes nothing.
    pass->_program = GlProgram::Build("debug lines", header + kVertex, header + kFragment, error);
    if (!pass->_program) return nullptr;
    glGenVertexArrays(1, &pass->_vao);
    glGenBuffers(1, &pass->_buffer);
    glBindVertexArray(pass->_vao);
    // The attribute pointers below capture the buffer bound at that moment, so this bind has to
    // come before them.
    glBindBuffer(GL_ARRAY_BUFFER, pass->_buffer);
    constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    return pass;
}

GlDebugLinePass::~GlDebugLinePass() {
    if (_buffer) glDeleteBuffers(1, &_buffer);
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

void GlDebugLinePass::Draw(Engine& engine, const GlFrame& frame) {
    const std::vector<DebugLine>& lines = DebugLines::Of(engine).Lines();
    // Stored before the early return, so LineCount reports 0 for a frame without lines.
    _lines = static_cast<int>(lines.size());
    if (lines.empty()) return;
    _upload.clear();
    _upload.reserve(lines.size() * 2 * kFloatsPerVertex);
    bool seeThrough = false;
    for (const DebugLine& l : lines) {
        seeThrough = seeThrough || l.color.a < 1;
        for (const Vec3& p : {l.start, l.end})
            _upload.insert(_upload.end(), {p.x, p.y, p.z, l.color.r, l.color.g, l.color.b, l.color.a});
    }
    const size_t bytes = _upload.size() * sizeof(float);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    // Growing to twice the need spares later reallocations: 10 lines take 560 bytes and reserve
    // 1120, enough for 20 lines.
    if (bytes > _capacity) {
        _capacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _upload.data());

    _program->Use();
    _program->Set("uViewProj", frame.viewProjection);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Blending costs a software rasterizer dearly: only see-through lines pay for it.
    if (seeThrough) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size() * 2));
    glBindVertexArray(0);
}

}  // namespace Platform
