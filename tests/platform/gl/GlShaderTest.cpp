#include <epoxy/gl.h>

#include "platform/gl/GlFixture.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlShaderSources.h"

namespace Platform::Testing {
namespace {

class GlShaders : public GlFixture {};

// Phones run GLSL ES 3.00: the same sources must build there too. A desktop context that offers
// the ES 3 compatibility extension compiles them as they would be on a phone.
TEST_F(GlShaders, EveryProgramBuildsInBothDialects) {
    const GlProgramKind kinds[] = {GlProgramKind::Lit, GlProgramKind::Unlit, GlProgramKind::Grass, GlProgramKind::Quad};
    std::vector<GlslDialect> dialects{GlslDialect::Desktop330};
    if (epoxy_has_gl_extension("GL_ARB_ES3_compatibility")) dialects.push_back(GlslDialect::Es300);
    for (GlslDialect d : dialects) {
        for (GlProgramKind k : kinds) {
            const GlShaderSource src = ShaderSourceFor(k, d);
            std::string error;
            EXPECT_NE(GlProgram::Build("test", src.vertex, src.fragment, error), nullptr) << error;
        }
    }
    if (dialects.size() == 1) GTEST_SKIP() << "no GL_ARB_ES3_compatibility: the ES dialect was not compiled";
}

TEST_F(GlShaders, ABrokenShaderIsRefusedWithTheCompilersMessage) {
    std::string error;
    EXPECT_EQ(GlProgram::Build("broken", "#version 330 core\nvoid main() { nope; }\n",
                               ShaderSourceFor(GlProgramKind::Quad, GlslDialect::Desktop330).fragment, error),
              nullptr);
    EXPECT_NE(error.find("broken"), std::string::npos);
    EXPECT_NE(error.find("vertex"), std::string::npos);
}

}  // namespace
}  // namespace Platform::Testing
