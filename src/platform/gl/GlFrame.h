#pragma once
// What every pass of one frame reads: the view, the light, the fog, the shader globals, and the
// driver's shared GPU resources.
#include <array>
#include <memory>

#include "platform/gl/GlFontAtlas.h"
#include "platform/gl/GlMeshCache.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlQuadBatch.h"
#include "platform/gl/GlShaderSources.h"
#include "platform/gl/GlTextLayout.h"
#include "platform/gl/GlTextures.h"
#include "platform/math/Mat4.h"
#include "platform/math/Plane.h"

namespace Platform {

struct GlFrame {
    int width = 0, height = 0;
    Mat4 viewProjection;
    Vec3 cameraPosition;
    Vec3 cameraForward{0, 0, 1}, cameraRight{1, 0, 0}, cameraUp{0, 1, 0};
    bool orthographic = false;
    std::array<Plane, 6> frustum{};

    Vec3 toLight{0, 1, 0};  // unit, towards the main light
    Color lightColor = Color::Black();
    Color ambient = Color::White();
    bool fog = false;
    Color fogColor;
    float fogStart = 0, fogEnd = 1;

    Vec4 globalPos;         // "_GLOBAL_POS"
    float globalRange = 0;  // "_GLOBAL_RANGE"
    float time = 0;

    bool SphereVisible(Vec3 centre, float radius) const {
        for (const Plane& p : frustum)
            if (p.GetDistanceToPoint(centre) < -radius) return false;
        return true;
    }
    // Distance along the view direction: what see-through things are sorted by.
    float Depth(Vec3 p) const { return Vec3::Dot(p - cameraPosition, cameraForward); }
};

struct GlResources {
    std::unique_ptr<GlProgram> lit, unlit, grass, quad;
    GLuint instanceBuffer = 0;
    std::unique_ptr<GlMeshCache> meshes;
    std::unique_ptr<GlTextures> textures;
    std::unique_ptr<GlFontAtlas> atlas;
    std::unique_ptr<GlQuadBatch> batch;
    std::unique_ptr<GlTextLayout> layout;

    GlProgram& Program(GlProgramKind kind) {
        switch (kind) {
            case GlProgramKind::Lit: return *lit;
            case GlProgramKind::Unlit: return *unlit;
            case GlProgramKind::Grass: return *grass;
            default: return *quad;
        }
    }
};

}  // namespace Platform
