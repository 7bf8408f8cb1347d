/*
 * Stores vertex attributes and triangle indices, and raises the version as they are edited.
 * Positions come first: they set the bounds, and both the index check and the computed normals
 * depend on them.
 */
#include "platform/graphics/Mesh.h"

#include <atomic>

namespace Platform {

uint64_t Mesh::NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Id and version are left to their member initializers, so a copy has a new id and starts at
// version 1.
Mesh::Mesh(const Mesh& other)
    : _name(other._name),
      _positions(other._positions),
      _normals(other._normals),
      _colors(other._colors),
      _uvs(other._uvs),
      _tangents(other._tangents),
      _indices(other._indices),
      _bounds(other._bounds) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    _name = other._name;
    _positions = other._positions;
    _normals = other._normals;
    _colors = other._colors;
    _uvs = other._uvs;
    _tangents = other._tangents;
    _indices = other._indices;
    _bounds = other._bounds;
    // The id is kept on assignment, so the version has to rise for the new geometry to be noticed.
    Touch();
    return *this;
}

void Mesh::SetPositions(std::vector<Vec3> positions) {
    _positions = std::move(positions);
    // Must follow the move, since it reads the stored positions.
    RecalculateBounds();
    Touch();
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    _normals = std::move(normals);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    Touch();
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
    _uvs = std::move(uvs);
    Touch();
}

void Mesh::SetTangents(std::vector<Vec4> tangents) {
    _tangents = std::move(tangents);
    Touch();
}

// Everything is checked before anything is stored, so a refusal leaves the old triangles and
// version in place. With 4 vertices, indices 0 to 3 pass and 4 is refused.
bool Mesh::SetIndices(std::vector<uint32_t> indices) {
    if (indices.size() % 3 != 0) return false;
    for (uint32_t i : indices)
        if (i >= _positions.size()) return false;
    _indices = std::move(indices);
    Touch();
    return true;
}

void Mesh::Clear() {
    _positions.clear();
    _normals.clear();
    _colors.clear();
    _uvs.clear();
    _tangents.clear();
    _indices.clear();
    _bounds = {};
    Touch();
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> normals(_positions.size(), Vec3{});
    for (size_t t = 0; t + 2 < _indices.size(); t += 3) {
        const uint32_t a = _indices[t], b = _indices[t + 1], c = _indices[t + 2];
        // Clockwise triangles face the viewer in our left-handed space; the unnormalized cross
        // product weighs each face by its area.
        const Vec3 n = Vec3::Cross(_positions[b] - _positions[a], _positions[c] - _positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // A vertex that no triangle uses, or whose faces cancel out or have no area, has a zero sum
    // that gives no direction, so it points up.
    for (Vec3& n : normals) n = n.SqrLength() > 0 ? n.Normalized() : Vec3::Up();
    _normals = std::move(normals);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (_positions.empty()) {
        _bounds = {};
        return;
    }
    // Seeded with the first point, not an empty box at the origin, which would stretch the bounds
    // of a mesh lying far from it.
    _bounds = {_positions[0], _positions[0]};
    for (const Vec3& p : _positions) _bounds.Encapsulate(p);
}

}  // namespace Platform
