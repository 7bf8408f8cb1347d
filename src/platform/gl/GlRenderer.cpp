/*
 * Owns the GL programs, caches and passes, and runs them in a fixed order for each frame. Create
 * checks the context, builds the programs and then the objects that depend on them, giving up with
 * a message at the first failure. Render clears the target, copies camera, light, fog and shader
 * globals into a GlFrame, and hands that one snapshot to the mesh, world and debug line passes
 * before the UI is drawn. The passes share the resources in Impl, and a GL context must be current
 * from creation through destruction.
 */
#include "platform/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <cstring>

#include "platform/gl/GlDebugLinePass.h"
#include "platform/gl/GlFrame.h"
#include "platform/gl/GlMeshPass.h"
#include "platform/gl/GlUiPass.h"
#include "platform/gl/GlWorldPass.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/ShaderGlobals.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Platform {
namespace {

// Uploads of meshes and textures that died are freed this often (frames).
constexpr int kCollectEvery = 120;

// A null version string counts as desktop GL.
bool IsEsContext() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version && std::strstr(version, "OpenGL ES") != nullptr;
}

}  // namespace

// The passes are built over r, and the mesh pass keeps a reference to it, so r is declared first
// and destroyed last.
struct GlRenderer::Impl {
    GlResources r;
    std::unique_ptr<GlMeshPass> meshes;
    std::unique_ptr<GlWorldPass> world;
    std::unique_ptr<GlUiPass> ui;
    std::unique_ptr<GlDebugLinePass> debugLines;
    GlRenderStats stats;
    int frames = 0;

    // This body runs before the members are destroyed, so the passes' destructors must not use the
    // caches: they are already null by then. The layout goes first because it refers to the atlas
    // and the textures. The programs in r are freed afterwards, with r itself.
    ~Impl() {
        // The caches free their GL objects while the context is still current.
        r.layout.reset();
        r.batch.reset();
        r.atlas.reset();
        r.textures.reset();
        r.meshes.reset();
        if (r.instanceBuffer) glDeleteBuffers(1, &r.instanceBuffer);
    }
};

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    // Epoxy reports major × 10 + minor, so 3.3 reads as 33 and ES 3.0 as 30.
    if (epoxy_gl_version() < (IsEsContext() ? 30 : 33)) {
        error = "[GlRenderer] the GL context is older than 3.3 (or ES 3.0)";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    const GlslDialect dialect = IsEsContext() ? GlslDialect::Es300 : GlslDialect::Desktop330;
    const struct {
        GlProgramKind kind;
        const char* name;
        std::unique_ptr<GlProgram>* slot;
    } programs[] = {{GlProgramKind::Lit, "lit", &impl->r.lit},
                    {GlProgramKind::Unlit, "unlit", &impl->r.unlit},
                    {GlProgramKind::Grass, "grass", &impl->r.grass},
                    {GlProgramKind::Quad, "quad", &impl->r.quad}};
    for (const auto& p : programs) {
        const GlShaderSource src = ShaderSourceFor(p.kind, dialect);
        *p.slot = GlProgram::Build(p.name, src.vertex, src.fragment, error);
        // Build has already filled in the error; dropping impl on return frees the programs built
        // so far.
        if (!*p.slot) return nullptr;
    }
    glGenBuffers(1, &impl->r.instanceBuffer);
    // The instance buffer has to be generated first, because the cache is given its id here.
    impl->r.meshes = std::make_unique<GlMeshCache>(impl->r.instanceBuffer);
    impl->r.textures = std::make_unique<GlTextures>();
    impl->r.atlas = std::make_unique<GlFontAtlas>();
    impl->r.batch = std::make_unique<GlQuadBatch>();
    // Dereferences the atlas and the textures, so both must exist by now.
    impl->r.layout = std::make_unique<GlTextLayout>(*impl->r.atlas, *impl->r.textures);
    impl->meshes = std::make_unique<GlMeshPass>(impl->r);
    impl->world = std::make_unique<GlWorldPass>(impl->r);
    impl->ui = std::make_unique<GlUiPass>(impl->r);
    impl->debugLines = GlDebugLinePass::Create(dialect, error);
    if (!impl->debugLines) return nullptr;
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defined here, where Impl is complete; the header merely declares it, and unique_ptr cannot
// delete an incomplete type.
GlRenderer::~GlRenderer() = default;

void GlRenderer::SetSpriteDirectory(std::filesystem::path dir) { _impl->r.textures->SetSpriteDirectory(std::move(dir)); }

const GlRenderStats& GlRenderer::LastStats() const { return _impl->stats; }

std::string GlRenderer::ContextVersion() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version ? version : "";
}

void GlRenderer::Render(Engine& engine, int width, int height) {
    Impl& d = *_impl;
    // Cleared up front so that a frame without a camera reports zeros for the world instead of the
    // previous frame's counts.
    d.stats = {};
    d.r.batch->ResetStats();
    const RenderSettings& settings = RenderSettings::Of(engine);

    glViewport(0, 0, width, height);
    // glClear obeys the scissor box and the depth mask. Without these two resets, state left by
    // earlier drawing could keep part of the old picture or its depth.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(settings.clearColor.r, settings.clearColor.g, settings.clearColor.b, settings.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // An empty target skips the world as a missing camera does; the UI pass below still runs.
    if (Camera* camera = Camera::Main(); camera && width > 0 && height > 0) {
        GlFrame f;
        f.width = width;
        f.height = height;
        f.viewProjection = camera->ViewProjectionMatrix();
        const Transform& ct = camera->Tf();
        f.cameraPosition = ct.Position();
        f.cameraForward = ct.Forward();
        f.cameraRight = ct.Right();
        f.cameraUp = ct.Up();
        f.orthographic = camera->IsOrthographic();
        f.frustum = camera->FrustumPlanes();
        if (Light* sun = Light::MainDirectional(engine)) {
            // The shaders want the direction towards the light, hence the minus. With no
            // directional light, both light fields keep GlFrame's defaults.
            f.toLight = -sun->Direction().Normalized();
            f.lightColor = {sun->color.r * sun->intensity, sun->color.g * sun->intensity, sun->color.b * sun->intensity, 1};
        }
        f.ambient = settings.ambientColor;
        f.fog = settings.fog;
        f.fogColor = settings.fogColor;
        f.fogStart = settings.fogStart;
        f.fogEnd = settings.fogEnd;
        const ShaderGlobals& globals = ShaderGlobals::Of(engine);
        f.globalPos = globals.GetVector(ShaderGlobals::kGlobalPos);
        f.globalRange = globals.GetFloat(ShaderGlobals::kGlobalRange);
        f.time = static_cast<float>(Time::time());

        glEnable(GL_DEPTH_TEST);
        // Fragments at equal depth pass, so a later surface lying exactly on an earlier one still
        // shows.
        glDepthFunc(GL_LEQUAL);
        // Our faces are clockwise seen from the front (left-handed space, y up on screen).
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        // Must precede both mesh draws: it fills the batches that they walk through.
        d.meshes->Prepare(engine, f);
        d.meshes->DrawOpaque(f);
        d.world->DrawDecals(engine, f);
        d.meshes->DrawTransparent(f);
        d.world->DrawSorted(engine, f);
        d.debugLines->Draw(engine, f);
        d.stats.debugLines = d.debugLines->LineCount();
        d.stats.meshBatches = d.meshes->BatchCount();
        d.stats.meshInstances = d.meshes->InstanceCount();
        d.stats.meshDrawCalls = d.meshes->DrawCalls();
        d.stats.worldItems = d.world->ItemCount();
    }

    d.ui->Draw(width, height);
    d.stats.uiElements = d.ui->ElementCount();
    // Read after the UI pass, so the count covers the shared batch's draws since the reset at the
    // top of the frame.
    d.stats.quadDrawCalls = d.r.batch->DrawCalls();
    // Leaves blending, culling and the vertex array off for whatever draws next in this context.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);

    // Counts first, so the first sweep comes at the end of frame 120 and not on frame 0.
    if (++d.frames % kCollectEvery == 0) {
        d.r.meshes->Collect();
        d.r.textures->Collect();
    }
}

}  // namespace Platform
