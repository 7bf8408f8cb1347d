/*
 * Turns a pair of GLSL sources into a linked GL program and remembers where its uniforms live.
 * Build compiles both stages, links them and returns an owning object, or null with a message
 * naming the program and the stage that failed. Location then answers from a map and asks GL the
 * first time a name comes up.
 */
#include "platform/gl/GlProgram.h"

#include <vector>

namespace Platform {
namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // One zero byte at least, so an object without a log still yields a terminated, empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (program) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = InfoLog(s, false);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const std::string& name, const std::string& vertex, const std::string& fragment,
                                            std::string& error) {
    std::string detail;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, detail);
    if (!vs) {
        error = "[GlRenderer] shader " + name + ", vertex stage: " + detail;
        return nullptr;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, detail);
    if (!fs) {
        glDeleteShader(vs);
        error = "[GlRenderer] shader " + name + ", fragment stage: " + detail;
        return nullptr;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // GL merely flags attached shaders for deletion; they live on until the program goes, so their
    // ids need no keeping.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "[GlRenderer] shader " + name + ", link: " + InfoLog(p, true);
        glDeleteProgram(p);
        return nullptr;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(p));
}

GlProgram::~GlProgram() { glDeleteProgram(_id); }

GLint GlProgram::Location(const char* uniform) {
    auto it = _locations.find(uniform);
    if (it != _locations.end()) return it->second;
    const GLint loc = glGetUniformLocation(_id, uniform);
    // A name the program lacks is kept too, as -1. GL ignores values set at -1, so setting a
    // uniform that a variant leaves out does nothing.
    _locations.emplace(uniform, loc);
    return loc;
}

}  // namespace Platform
