/*
 * Holds the GLSL bodies and assembles the final source text for a program kind and dialect.
 * ShaderSourceFor joins the dialect header, the kind's define and a shared body, so one mesh
 * shader pair serves lit, unlit and grass drawing while quads have a pair of their own. The
 * location numbers written in the bodies must stay equal to the GlAttrib constants, since the
 * vertex layouts are set up from those.
 */
#include "platform/gl/GlShaderSources.h"

namespace Platform {
namespace {

constexpr const char* kDesktopHeader = "#version 330 core\n";
// GLSL ES gives fragment shaders no default float precision, so without these lines they would not
// compile.
constexpr const char* kEsHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// Grass is pushed fully within 35% of uGlobalRange and not at all beyond it. With a range of 10
// and a root 6.75 away, smoothstep gives 0.5, so push is 0.5; a tip of length 1 with uBend 1 then
// moves 0.5 sideways and sinks 0.5 × 0.5 × 0.5 = 0.125. The 1e-4 test avoids dividing by zero when
// the root sits right on the global position.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;

uniform mat4 uViewProj;
uniform float uTime;
#ifdef GRASS
uniform vec4 uGlobalPos;
uniform float uGlobalRange;
uniform float uBend;
uniform float uWind;
#endif

out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;

void main() {
    vec4 world = iModel * vec4(aPos, 1.0);
#ifdef GRASS
    // uv.y runs from the root (0) to the tip (1); the root never moves.
    vec3 root = iModel[3].xyz;
    float h = clamp(aUv.y, 0.0, 1.0);
    float len = length(world.xyz - root);
    vec2 away = root.xz - uGlobalPos.xz;
    float d = length(away);
    float push = uGlobalRange > 0.0 ? 1.0 - smoothstep(uGlobalRange * 0.35, uGlobalRange, d) : 0.0;
    vec2 dir = d > 1e-4 ? away / d : vec2(0.0, 1.0);
    float bend = push * uBend * h;
    world.xz += dir * (bend * len);
    world.y -= bend * bend * len * 0.5;
    float sway = sin(uTime * 1.7 + root.x * 0.9 + root.z * 1.3) * uWind * h * h * len;
    world.x += sway;
    world.z += sway * 0.5;
#endif
    vWorld = world.xyz;
    vColor = aColor * iColor;
    vUv = aUv;
    gl_Position = uViewProj * world;
}
)";

// Stripes alternate along x: with uStripes 2, x from 0 to 2 is brightened up to 1.09 and 2 to 4
// darkened down to 0.91. Fog is mixed in after lighting so that it is not shaded itself; with
// start 10 and end 50, a point 30 away is half fog. The 1e-3 floor keeps the division valid when
// start and end coincide. Light and fog leave alpha alone.
constexpr const char* kMeshFragment = R"(
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;

uniform sampler2D uMainTex;
uniform vec3 uLightDir;    // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec4 uFogColor;
uniform vec3 uFog;         // start, end, on
#ifdef GRASS
uniform vec4 uBaseColor;   // at the root
uniform vec4 uTipColor;    // at the tip; the instance colour is the renderer's tint
#endif
#ifdef LIT
uniform float uStripes;    // width of a mown band along z, 0 for none
#endif

out vec4 fragColor;

void main() {
    vec4 c = vColor * texture(uMainTex, vUv);
#ifdef GRASS
    c.rgb *= mix(uBaseColor.rgb, uTipColor.rgb, clamp(vUv.y, 0.0, 1.0));
#endif
#ifdef LIT
    if (uStripes > 0.0) {
        // Light and dark bands, as a mower leaves them going up and down the lawn; the edges are
        // a little soft so far bands do not shimmer.
        float side = clamp(sin(vWorld.x * 3.14159265 / uStripes) * 3.0, -1.0, 1.0);
        c.rgb *= 1.0 + 0.09 * side;
    }
#endif
#if defined(LIT)
    // The face's own normal, from how the surface changes across the screen: every triangle is lit
    // as one flat facet, the low-poly look, whatever normals the mesh carries. Screen right × up
    // points away from the viewer in our left-handed space, hence up × right.
    vec3 n = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
    c.rgb *= uAmbient + uLightColor * max(dot(n, uLightDir), 0.0);
#elif defined(GRASS)
    // Blades are lit as the ground they stand on.
    c.rgb *= uAmbient + uLightColor * max(uLightDir.y, 0.0);
#endif
    if (uFog.z > 0.5) {
        float f = clamp((distance(vWorld, uCameraPos) - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
        c.rgb = mix(c.rgb, uFogColor.rgb, f);
    }
    fragColor = c;
}
)";

// There is no model matrix: corners arrive already in the space uViewProj expects, which lets
// quads of different objects share one draw.
constexpr const char* kQuadVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

constexpr const char* kQuadFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTex, vUv);
}
)";

// Unlit and Quad get no define. For Unlit this drops the lighting and stripes from the mesh body
// but keeps the fog.
std::string Defines(GlProgramKind kind) {
    switch (kind) {
        case GlProgramKind::Lit: return "#define LIT 1\n";
        case GlProgramKind::Grass: return "#define GRASS 1\n";
        default: return "";
    }
}

}  // namespace

std::string GlslHeader(GlslDialect dialect) { return dialect == GlslDialect::Es300 ? kEsHeader : kDesktopHeader; }

GlShaderSource ShaderSourceFor(GlProgramKind kind, GlslDialect dialect) {
    // The header goes first because GLSL allows nothing but comments and white space before
    // #version.
    const std::string head = GlslHeader(dialect) + Defines(kind);
    if (kind == GlProgramKind::Quad) return {head + kQuadVertex, head + kQuadFragment};
    return {head + kMeshVertex, head + kMeshFragment};
}

}  // namespace Platform
