#pragma once
// Mesh renderers, batched: every renderer sharing a mesh and a material's look (materials that
// differ only in their main colour look alike, see Material::LookId) joins one instanced draw
// whose instances carry the model matrix and the colour (main colour × tint; grass: the tint
// alone). Renderers outside the view are left out. Opaque batches draw first, sorted by program; see-through ones
// after the world, far to near.
#include <unordered_map>
#include <vector>

#include "platform/gl/GlFrame.h"
#include "platform/graphics/Material.h"

namespace Platform {

class Engine;

class GlMeshPass {
public:
    explicit GlMeshPass(GlResources& resources) : _r(resources) {}

    // Groups the engine's mesh renderers and uploads their instances.
    void Prepare(Engine& engine, const GlFrame& frame);
    void DrawOpaque(const GlFrame& frame);
    void DrawTransparent(const GlFrame& frame);

    int BatchCount() const { return static_cast<int>(_used); }
    int InstanceCount() const { return _instances; }
    int DrawCalls() const { return _drawCalls; }

private:
    struct Instance {
        float model[16];
        Color color;
        float depth;
    };
    struct Batch {
        const GlMesh* mesh = nullptr;
        const Material* material = nullptr;
        GlProgramKind program = GlProgramKind::Lit;
        BlendMode blend = BlendMode::Opaque;
        std::vector<Instance> instances;
        size_t offset = 0;  // bytes into the instance buffer
        float farthest = 0;
    };
    struct KeyHash {
        size_t operator()(const std::pair<uint64_t, uint64_t>& k) const { return k.first * 1000003u ^ k.second; }
    };

    void Draw(const Batch& b);
    static void SetFrameUniforms(GlProgram& p, const GlFrame& frame);

    GlResources& _r;
    std::unordered_map<std::pair<uint64_t, uint64_t>, size_t, KeyHash> _index;
    std::vector<Batch> _batches;  // the first _used are this frame's; the rest keep their storage
    size_t _used = 0;
    std::vector<float> _upload;
    int _instances = 0;
    int _drawCalls = 0;
};

}  // namespace Platform
