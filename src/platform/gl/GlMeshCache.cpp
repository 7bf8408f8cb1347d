/*
 * Mirrors meshes into GL buffers, keyed by mesh id. Get compares the stored version with the
 * mesh's and has Upload refill the buffers when they differ. The vertex array also records where
 * per-instance data comes from, and BindInstances moves that start before a draw. Entries hold
 * their mesh weakly, so the cache does not keep it alive, and Collect frees what has expired.
 */
#include "platform/gl/GlMeshCache.h"

#include <vector>

#include "platform/gl/GlShaderSources.h"

namespace Platform {
namespace {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    Vec2 uv;
    Vec4 tangent;
};

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, gm] : _meshes) Free(gm);
}

void GlMeshCache::Free(GlMesh& gm) {
    glDeleteVertexArrays(1, &gm.vao);
    glDeleteBuffers(1, &gm.vbo);
    glDeleteBuffers(1, &gm.ebo);
    gm = {};
}

// The pointer stays good while other meshes are added, since the map does not move its elements,
// but not past a Collect that erases the entry. A new entry has version 0, so the first upload
// depends on the mesh's version being something else.
const GlMesh* GlMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->TriangleCount() == 0) return nullptr;
    GlMesh& gm = _meshes[mesh->Id()];
    if (gm.version != mesh->Version()) {
        Upload(gm, *mesh);
        gm.mesh = mesh;
    }
    return &gm;
}

void GlMeshCache::Upload(GlMesh& gm, const Mesh& mesh) {
    // A nonzero name means the layout is already recorded; later uploads replace the buffer
    // contents and leave the attributes alone.
    if (!gm.vao) {
        glGenVertexArrays(1, &gm.vao);
        glGenBuffers(1, &gm.vbo);
        glGenBuffers(1, &gm.ebo);
        glBindVertexArray(gm.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gm.vbo);
        const GLsizei stride = sizeof(MeshVertex);
        glEnableVertexAttribArray(GlAttrib::kPosition);
        glVertexAttribPointer(GlAttrib::kPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(GlAttrib::kNormal);
        glVertexAttribPointer(GlAttrib::kNormal, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(GlAttrib::kColor);
        glVertexAttribPointer(GlAttrib::kColor, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, color)));
        glEnableVertexAttribArray(GlAttrib::kUv);
        glVertexAttribPointer(GlAttrib::kUv, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uv)));
        glEnableVertexAttribArray(GlAttrib::kTangent);
        glVertexAttribPointer(GlAttrib::kTangent, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, tangent)));
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        // Four slots carry the model matrix and the fifth the colour, so kInstanceColor has to
        // follow directly after them. A divisor of 1 advances them once per instance instead of
        // once per vertex.
        for (unsigned i = 0; i < 5; ++i) {
            glEnableVertexAttribArray(GlAttrib::kInstanceModel + i);
            glVertexAttribDivisor(GlAttrib::kInstanceModel + i, 1);
        }
        BindInstances(0);
        // The vertex array remembers its element buffer, so binding the array is enough to reach
        // it on a later upload.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gm.ebo);
    } else {
        glBindVertexArray(gm.vao);
    }
    const auto& p = mesh.Positions();
    const auto& n = mesh.Normals();
    const auto& c = mesh.Colors();
    const auto& uv = mesh.Uvs();
    const auto& t = mesh.Tangents();
    std::vector<MeshVertex> vertices(p.size());
    // Positions set the vertex count and shorter arrays are filled up: with 4 positions and 2
    // normals, vertices 2 and 3 get Vec3::Up().
    for (size_t i = 0; i < p.size(); ++i) {
        vertices[i] = {p[i], i < n.size() ? n[i] : Vec3::Up(), i < c.size() ? c[i] : Color::White(),
                       i < uv.size() ? uv[i] : Vec2{}, i < t.size() ? t[i] : Vec4{}};
    }
    // On first use the instance buffer is still bound here, and without this bind the vertices
    // would overwrite it.
    glBindBuffer(GL_ARRAY_BUFFER, gm.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    gm.indexCount = static_cast<GLsizei>(mesh.Indices().size());
    gm.version = mesh.Version();
    glBindVertexArray(0);
}

// The mesh's vertex array must be bound as well as the instance buffer. Within an 80-byte instance
// the matrix slots start at bytes 0, 16, 32 and 48 and the colour at 64.
void GlMeshCache::BindInstances(size_t byteOffset) {
    for (unsigned i = 0; i < 4; ++i)
        glVertexAttribPointer(GlAttrib::kInstanceModel + i, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                              Offset(byteOffset + i * 4 * sizeof(float)));
    glVertexAttribPointer(GlAttrib::kInstanceColor, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                          Offset(byteOffset + 16 * sizeof(float)));
}

void GlMeshCache::Collect() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Platform
