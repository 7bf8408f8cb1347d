#pragma once
// Meshes on the GPU: one vertex array per mesh, uploaded on first use and again whenever the
// mesh's version changes; uploads of meshes that no longer exist are freed by Collect().
#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "platform/graphics/Mesh.h"

namespace Platform {

struct GlMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    uint64_t version = 0;
    std::weak_ptr<Mesh> mesh;
};

class GlMeshCache {
public:
    // Bytes per instance in the instance buffer: a model matrix and a colour.
    static constexpr GLsizei kInstanceStride = 20 * sizeof(float);

    explicit GlMeshCache(GLuint instanceBuffer) : _instanceBuffer(instanceBuffer) {}
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Null for a mesh without triangles.
    const GlMesh* Get(const std::shared_ptr<Mesh>& mesh);
    // Points the mesh's instance inputs at `byteOffset` in the instance buffer (bound by the caller).
    static void BindInstances(size_t byteOffset);
    void Collect();
    size_t Count() const { return _meshes.size(); }

private:
    void Upload(GlMesh& gm, const Mesh& mesh);
    static void Free(GlMesh& gm);

    GLuint _instanceBuffer;
    std::unordered_map<uint64_t, GlMesh> _meshes;
};

}  // namespace Platform
