#pragma once
// The driver's shaders, written once: a dialect line (desktop GLSL 3.30 or GLSL ES 3.00) and the
// program's defines go in front of a shared body.
#include <string>

namespace Platform {

enum class GlslDialect { Desktop330, Es300 };

enum class GlProgramKind {
    Lit,    // flat-shaded meshes: one directional light and ambient
    Unlit,  // meshes in their colours
    Grass,  // blades that bend away from "_GLOBAL_POS" within "_GLOBAL_RANGE" and sway
    Quad,   // textured, coloured triangles: sprites, particles, trails, texts, decals, UI
};

struct GlShaderSource {
    std::string vertex;
    std::string fragment;
};

GlShaderSource ShaderSourceFor(GlProgramKind kind, GlslDialect dialect);
// The dialect line (with the ES precision defaults) every shader of the driver starts with.
std::string GlslHeader(GlslDialect dialect);

// Vertex input locations shared by the sources and the driver's vertex layouts.
namespace GlAttrib {
inline constexpr unsigned kPosition = 0;
inline constexpr unsigned kNormal = 1;
inline constexpr unsigned kColor = 2;
inline constexpr unsigned kUv = 3;
inline constexpr unsigned kInstanceModel = 4;  // four columns: 4..7
inline constexpr unsigned kInstanceColor = 8;
// Uploaded with every mesh (zero where the mesh has none) for shaders that map normals.
inline constexpr unsigned kTangent = 9;
// Quad program.
inline constexpr unsigned kQuadPosition = 0;
inline constexpr unsigned kQuadUv = 1;
inline constexpr unsigned kQuadColor = 2;
}  // namespace GlAttrib

}  // namespace Platform
