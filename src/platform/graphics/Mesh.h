#pragma once
// Triangle geometry held on the CPU. Every change bumps the version, so a driver re-uploads a mesh
// only when it actually changed.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Vec.h"

namespace Platform {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::vector<Vec3>& Positions() const { return _positions; }
    const std::vector<Vec3>& Normals() const { return _normals; }
    const std::vector<Color>& Colors() const { return _colors; }
    const std::vector<Vec2>& Uvs() const { return _uvs; }
    // Surface directions along the texture's u axis, w the bitangent's sign; empty unless given.
    const std::vector<Vec4>& Tangents() const { return _tangents; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    int VertexCount() const { return static_cast<int>(_positions.size()); }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }

    // Positions also refresh the bounds. Attributes shorter than the positions are padded with
    // their defaults when read by a driver (normal up, colour white, uv zero, tangent zero).
    void SetPositions(std::vector<Vec3> positions);
    void SetNormals(std::vector<Vec3> normals);
    void SetColors(std::vector<Color> colors);
    void SetUvs(std::vector<Vec2> uvs);
    void SetTangents(std::vector<Vec4> tangents);
    // False (and nothing changed) when the count is not a multiple of three or an index points past
    // the vertices.
    bool SetIndices(std::vector<uint32_t> indices);
    void Clear();

    // Area-weighted vertex normals from the triangles; vertices shared by faces get smooth normals.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return _bounds; }

    // Changes with every edit; starts at 1 so 0 can mean "never uploaded".
    uint64_t Version() const { return _version; }
    // Unique for the life of the process: drivers key their uploads by it.
    uint64_t Id() const { return _id; }

    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

private:
    void Touch() { ++_version; }

    std::string _name;
    std::vector<Vec3> _positions;
    std::vector<Vec3> _normals;
    std::vector<Color> _colors;
    std::vector<Vec2> _uvs;
    std::vector<Vec4> _tangents;
    std::vector<uint32_t> _indices;
    Bounds _bounds{};
    uint64_t _version = 1;
    uint64_t _id = NextId();

    static uint64_t NextId();
};

}  // namespace Platform
