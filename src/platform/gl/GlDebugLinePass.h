#pragma once
// The debug lines of the frame (platform/graphics/DebugLines.h), over the scene and under the
// interface: one streamed vertex buffer and one draw of GL lines, without depth test so that a
// line inside a wall still shows.
#include <memory>
#include <string>
#include <vector>

#include "platform/gl/GlFrame.h"

namespace Platform {

class Engine;

class GlDebugLinePass {
public:
    // Null, with `error` set, when its program does not build.
    static std::unique_ptr<GlDebugLinePass> Create(GlslDialect dialect, std::string& error);
    ~GlDebugLinePass();
    GlDebugLinePass(const GlDebugLinePass&) = delete;
    GlDebugLinePass& operator=(const GlDebugLinePass&) = delete;

    void Draw(Engine& engine, const GlFrame& frame);
    int LineCount() const { return _lines; }

private:
    GlDebugLinePass() = default;

    std::unique_ptr<GlProgram> _program;
    GLuint _vao = 0;
    GLuint _buffer = 0;
    size_t _capacity = 0;  // bytes the buffer holds
    std::vector<float> _upload;
    int _lines = 0;
};

}  // namespace Platform
