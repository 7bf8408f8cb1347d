/*
 * Gathers transformed copies of meshes into shared arrays, then hands them over as one mesh. Each
 * Add appends vertices and shifts the part's indices to match; Finish moves the arrays out and
 * resets the combiner.
 */
#include "platform/graphics/MeshCombiner.h"

namespace Platform {

MeshCombiner& MeshCombiner::Add(const Mesh& part, Vec3 position, Quat rotation, Vec3 scale, Color color) {
    // A part's indices count from its own first vertex, so they are shifted by what is already
    // stored: after a part of 24 vertices, index 5 becomes 29.
    const uint32_t first = static_cast<uint32_t>(_positions.size());
    const auto& positions = part.Positions();
    const auto& normals = part.Normals();
    const auto& colors = part.Colors();
    const auto& uvs = part.Uvs();
    // Normals go through the inverse scale, so squashed parts keep them square to their faces.
    const Vec3 inverse{scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0, scale.z != 0 ? 1 / scale.z : 0};
    for (size_t i = 0; i < positions.size(); ++i) {
        _positions.push_back(position + rotation * Vec3::Scale(positions[i], scale));
        // Missing attributes are filled in per vertex, so all the arrays stay as long as the
        // positions.
        const Vec3 n = i < normals.size() ? normals[i] : Vec3::Up();
        _normals.push_back((rotation * Vec3::Scale(n, inverse)).Normalized());
        const Color c = i < colors.size() ? colors[i] : Color::White();
        _colors.push_back({c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a});
        _uvs.push_back(i < uvs.size() ? uvs[i] : Vec2{});
    }
    // A mirroring scale turns the faces inside out: wind them the other way to keep them clockwise.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    const auto& indices = part.Indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        _indices.push_back(first + indices[i]);
        // Swapping the last two corners reverses the winding: 0, 1, 2 becomes 0, 2, 1.
        _indices.push_back(first + indices[mirrored ? i + 2 : i + 1]);
        _indices.push_back(first + indices[mirrored ? i + 1 : i + 2]);
    }
    return *this;
}

std::shared_ptr<Mesh> MeshCombiner::Finish(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    // Positions go in before the indices, which SetIndices checks against the vertex count.
    mesh->SetPositions(std::move(_positions));
    mesh->SetNormals(std::move(_normals));
    mesh->SetColors(std::move(_colors));
    mesh->SetUvs(std::move(_uvs));
    mesh->SetIndices(std::move(_indices));
    *this = MeshCombiner();
    return mesh;
}

}  // namespace Platform
