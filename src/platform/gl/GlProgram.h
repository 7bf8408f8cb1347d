#pragma once
// A linked GL program and its uniform locations, looked up once per name.
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/math/Mat4.h"
#include "platform/math/Vec.h"

namespace Platform {

class GlProgram {
public:
    // Null, with the compiler's or linker's message in `error`, when the sources do not build.
    static std::unique_ptr<GlProgram> Build(const std::string& name, const std::string& vertex, const std::string& fragment,
                                            std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_id); }
    GLuint Id() const { return _id; }
    GLint Location(const char* uniform);

    void Set(const char* uniform, float v) { glUniform1f(Location(uniform), v); }
    void Set(const char* uniform, int v) { glUniform1i(Location(uniform), v); }
    void Set(const char* uniform, Vec3 v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
    void Set(const char* uniform, Vec4 v) { glUniform4f(Location(uniform), v.x, v.y, v.z, v.w); }
    void Set(const char* uniform, Color c) { glUniform4f(Location(uniform), c.r, c.g, c.b, c.a); }
    void Set(const char* uniform, const Mat4& m) { glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &m.m[0][0]); }

private:
    explicit GlProgram(GLuint id) : _id(id) {}
    GLuint _id;
    std::unordered_map<std::string, GLint> _locations;
};

}  // namespace Platform
