#pragma once
// Puts several shapes into one mesh, each placed and painted with a vertex colour, so that a
// figure made of parts (a body, a head, wheels) is one mesh and all its copies draw in one
// instanced call. Lit drivers shade every face flat, so the parts keep their facets.
#include <memory>
#include <string>

#include "platform/graphics/Mesh.h"
#include "platform/math/Quat.h"

namespace Platform {

class MeshCombiner {
public:
    // `part` scaled, then turned, then moved, its vertex colours (white where it has none) times
    // `color`.
    MeshCombiner& Add(const Mesh& part, Vec3 position, Quat rotation = Quat::Identity(), Vec3 scale = Vec3::One(),
                      Color color = Color::White());
    MeshCombiner& Add(const std::shared_ptr<Mesh>& part, Vec3 position, Quat rotation = Quat::Identity(),
                      Vec3 scale = Vec3::One(), Color color = Color::White()) {
        return Add(*part, position, rotation, scale, color);
    }
    int VertexCount() const { return static_cast<int>(_positions.size()); }

    // The mesh of everything added so far; the combiner starts empty again.
    std::shared_ptr<Mesh> Finish(std::string name);

private:
    std::vector<Vec3> _positions;
    std::vector<Vec3> _normals;
    std::vector<Color> _colors;
    std::vector<Vec2> _uvs;
    std::vector<uint32_t> _indices;
};

}  // namespace Platform
