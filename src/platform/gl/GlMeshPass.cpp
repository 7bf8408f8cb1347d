/*
 * Draws the scene's meshes with instancing. Prepare culls the renderers, groups them into batches
 * by mesh, material look and blend mode, and uploads all instances into one shared buffer.
 * DrawOpaque and DrawTransparent then each draw their share of the batches, so Prepare has to run
 * first in a frame. Batches keep plain pointers to materials and uploaded meshes, which must
 * outlive both draws.
 */
#include "platform/gl/GlMeshPass.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

GlProgramKind ProgramFor(const Material& m) {
    if (m.Shader() == Material::kGrass) return GlProgramKind::Grass;
    if (m.Shader() == Material::kLit) return GlProgramKind::Lit;
    return GlProgramKind::Unlit;
}

const Material& DefaultMaterial() {
    static const Material m(Material::kLit, "Default");
    return m;
}

float MaxComponent(Vec3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

}  // namespace

// Batch slots are reused between frames: clearing the instance lists keeps their memory, and _used
// tells how many slots count in this frame.
void GlMeshPass::Prepare(Engine& engine, const GlFrame& frame) {
    for (size_t i = 0; i < _used; ++i) _batches[i].instances.clear();
    _used = 0;
    _index.clear();
    _instances = 0;
    for (MeshRenderer* r : RenderList<MeshRenderer>::Of(engine).Items()) {
        const std::shared_ptr<Mesh>& mesh = r->GetMesh();
        if (!mesh || mesh->TriangleCount() == 0 || !r->IsDrawnInView()) continue;
        const Transform& tf = r->Tf();
        const Vec3 scale = Vec3::Scale(tf.LossyScale(), r->MeshScale());
        const Mat4 model = Mat4::TRS(tf.Position(), tf.Rotation(), scale);
        const Bounds& local = mesh->GetBounds();
        const Vec3 centre = model.MultiplyPoint3x4(local.Center());
        // The sphere takes half the diagonal of the bounds times the largest scale, so it encloses
        // the mesh however it is turned. Bounds of 2 x 2 x 2 scaled by (1, 3, 1) give a radius of
        // about 1.73 * 3 = 5.2.
        if (!frame.SphereVisible(centre, local.Size().Length() * 0.5f * MaxComponent(scale))) continue;

        const Material& material = r->SharedMaterial() ? *r->SharedMaterial() : DefaultMaterial();
        // Materials that differ only in their main colour share a batch: it goes per instance.
        const BlendMode blend = material.EffectiveBlend();
        // The blend mode takes the low two bits, so its values have to stay below 4: look 5 with
        // blend 1 gives 21.
        const auto key = std::make_pair(mesh->Id(), material.LookId() << 2 | static_cast<uint64_t>(blend));
        // A new key gets the next free slot number; a known key returns the slot it already has.
        auto [it, added] = _index.try_emplace(key, _used);
        if (added) {
            if (_used == _batches.size()) _batches.emplace_back();
            Batch& b = _batches[_used++];
            b.mesh = _r.meshes->Get(mesh);
            b.material = &material;
            b.program = ProgramFor(material);
            b.blend = blend;
            b.farthest = 0;
        }
        Batch& b = _batches[it->second];
        Instance inst;
        std::memcpy(inst.model, &model.m[0][0], sizeof(inst.model));
        // Blades take their colours from the material's root and tip colours alone.
        const Color mc = b.program == GlProgramKind::Grass ? Color::White() : material.DrawColor();
        const Color tint = r->Tint();
        inst.color = {mc.r * tint.r, mc.g * tint.g, mc.b * tint.b, mc.a * tint.a};
        inst.depth = frame.Depth(centre);
        // The first instance sets the value outright, because depths can be negative when a large
        // mesh is centred behind the camera, and a maximum against 0 would lose them.
        b.farthest = b.instances.empty() ? inst.depth : std::max(b.farthest, inst.depth);
        b.instances.push_back(inst);
    }

    // One upload for the whole frame; each batch remembers where its instances start.
    _upload.clear();
    for (size_t i = 0; i < _used; ++i) {
        Batch& b = _batches[i];
        // Blending depends on order, so see-through instances go from far to near. Opaque ones
        // keep the order they were collected in.
        if (b.blend != BlendMode::Opaque)
            std::sort(b.instances.begin(), b.instances.end(),
                      [](const Instance& x, const Instance& y) { return x.depth > y.depth; });
        // An instance is 20 floats, so a batch that follows 3 instances starts at byte 240.
        b.offset = _upload.size() * sizeof(float);
        for (const Instance& inst : b.instances) {
            _upload.insert(_upload.end(), inst.model, inst.model + 16);
            _upload.insert(_upload.end(), {inst.color.r, inst.color.g, inst.color.b, inst.color.a});
        }
        _instances += static_cast<int>(b.instances.size());
    }
    // Uploading a mesh above may have left another buffer bound, so the instance buffer is bound
    // again before it is filled.
    glBindBuffer(GL_ARRAY_BUFFER, _r.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_upload.size() * sizeof(float)), _upload.data(), GL_STREAM_DRAW);
    // Reset here rather than in the draw methods, so the count covers opaque and transparent draws
    // together.
    _drawCalls = 0;
}

// Sets what stays the same for the whole frame. Texture unit 0 for uMainTex matches the unit that
// Draw binds to.
void GlMeshPass::SetFrameUniforms(GlProgram& p, const GlFrame& f) {
    p.Use();
    p.Set("uViewProj", f.viewProjection);
    p.Set("uTime", f.time);
    p.Set("uMainTex", 0);
    p.Set("uLightDir", f.toLight);
    p.Set("uLightColor", Vec3{f.lightColor.r, f.lightColor.g, f.lightColor.b});
    p.Set("uAmbient", Vec3{f.ambient.r, f.ambient.g, f.ambient.b});
    p.Set("uCameraPos", f.cameraPosition);
    p.Set("uFogColor", f.fogColor);
    p.Set("uFog", Vec3{f.fogStart, f.fogEnd, f.fog ? 1.0f : 0.0f});
    p.Set("uGlobalPos", f.globalPos);
    p.Set("uGlobalRange", f.globalRange);
}

// Expects SetFrameUniforms to have run for this batch's program, since it does not call Use
// itself.
void GlMeshPass::Draw(const Batch& b) {
    if (!b.mesh || b.instances.empty()) return;
    GlProgram& p = _r.Program(b.program);
    const Material& m = *b.material;
    if (b.program == GlProgramKind::Grass) {
        const Color tip = m.GetColor(Material::kTipColor);
        p.Set("uTipColor", tip);
        // Without a base colour the root is a darker tip: a tip of (0.5, 1, 0.5) gives (0.225,
        // 0.55, 0.2).
        p.Set("uBaseColor", m.HasColor(Material::kBaseColor) ? m.GetColor(Material::kBaseColor)
                                                             : Color{tip.r * 0.45f, tip.g * 0.55f, tip.b * 0.4f, tip.a});
        p.Set("uBend", m.GetFloat("_Bend", 0.9f));
        p.Set("uWind", m.GetFloat("_Wind", 0.08f));
    } else if (b.program == GlProgramKind::Lit) {
        p.Set("uStripes", m.GetFloat(Material::kStripeWidth, 0));
    }
    // Both cases are set explicitly, because culling may have been left either way by the previous
    // batch or pass.
    if (m.DoubleSided() || b.program == GlProgramKind::Grass) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _r.textures->Of(m.MainTexture(), _r.textures->White()));
    glBindVertexArray(b.mesh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, _r.instanceBuffer);
    // Batches with different materials can share one mesh and so one vertex array, which still
    // points at the instances of its last draw.
    GlMeshCache::BindInstances(b.offset);
    glDrawElementsInstanced(GL_TRIANGLES, b.mesh->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.instances.size()));
    glBindVertexArray(0);
    ++_drawCalls;
}

void GlMeshPass::DrawOpaque(const GlFrame& frame) {
    std::vector<const Batch*> order;
    for (size_t i = 0; i < _used; ++i)
        if (_batches[i].blend == BlendMode::Opaque) order.push_back(&_batches[i]);
    // Sorting by program brings equal programs together, so the frame uniforms are set once per
    // program.
    std::sort(order.begin(), order.end(), [](const Batch* a, const Batch* b) { return a->program < b->program; });
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    int current = -1;
    for (const Batch* b : order) {
        if (static_cast<int>(b->program) != current) {
            SetFrameUniforms(_r.Program(b->program), frame);
            current = static_cast<int>(b->program);
        }
        Draw(*b);
    }
}

void GlMeshPass::DrawTransparent(const GlFrame& frame) {
    std::vector<const Batch*> order;
    for (size_t i = 0; i < _used; ++i)
        if (_batches[i].blend != BlendMode::Opaque) order.push_back(&_batches[i]);
    if (order.empty()) return;
    // The batch whose farthest instance lies deepest goes first; Prepare has already sorted the
    // instances inside each.
    std::sort(order.begin(), order.end(), [](const Batch* a, const Batch* b) { return a->farthest > b->farthest; });
    // With depth writes off, a see-through surface cannot hide another one drawn after it.
    glDepthMask(GL_FALSE);
    for (const Batch* b : order) {
        // Depth order can alternate between programs, so the uniforms are set again for each
        // batch.
        SetFrameUniforms(_r.Program(b->program), frame);
        GlQuadBatch::ApplyBlend(b->blend);
        Draw(*b);
    }
    // The mask also governs depth clears, so leaving it off would keep a later clear from touching
    // the depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace Platform
