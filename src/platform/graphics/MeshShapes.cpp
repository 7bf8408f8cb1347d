/*
 * Generates simple meshes with normals, texture coordinates and clockwise triangles. Each shape
 * fills a Builder, whose Finish turns the arrays into a Mesh. Round shapes describe a profile from
 * top to bottom and let Lathe sweep it around the y axis; Disc closes the flat ends. Segment and
 * ring counts that are too small are raised to a minimum instead of refused.
 */
#include "platform/graphics/MeshShapes.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// Collects one mesh. Vertex appends to all three attribute arrays at once, so they stay equally
// long, and returns the index that Triangle and QuadFace expect.
struct Builder {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;

    uint32_t Vertex(Vec3 p, Vec3 n, Vec2 uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<uint32_t>(positions.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // Corners as a viewer in front of the face sees them; wound clockwise.
    void QuadFace(uint32_t bl, uint32_t tl, uint32_t tr, uint32_t br) {
        // Both triangles share the diagonal from bottom left to top right.
        Triangle(bl, tl, tr);
        Triangle(bl, tr, br);
    }

    // Moves the arrays out, so a builder is good for one mesh. Positions must be set before the
    // indices, which are checked against them.
    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->SetPositions(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUvs(std::move(uvs));
        mesh->SetIndices(std::move(indices));
        return mesh;
    }
};

// One point of a profile swept around the y axis: distance from the axis, height, and the
// profile's outward normal as (radial, vertical).
struct ProfilePoint {
    float radius;
    float y;
    Vec2 normal;
};

// Sweeps a profile listed from top to bottom around the y axis. Rings of zero radius (poles, a
// cone's apex) get one vertex per segment so each keeps its own normal, and no sliver triangles.
void Lathe(Builder& b, const std::vector<ProfilePoint>& profile, int segments) {
    // The profile must hold at least one point, highest first. The texture's v runs from 1 at the
    // top to 0 at the bottom.
    const float top = profile.front().y, bottom = profile.back().y;
    // A profile without height would divide by zero below, so its span counts as 1.
    const float span = top > bottom ? top - bottom : 1.0f;
    const uint32_t first = static_cast<uint32_t>(b.positions.size());
    // One column more than there are segments: the last lies where the first does but has u = 1
    // instead of 0. Sharing one column would run the whole texture backwards across the final
    // segment.
    const int columns = segments + 1;
    for (const ProfilePoint& p : profile) {
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2 * Mathf::Pi * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(phi), sn = std::sin(phi);
            // The profile's radial part turns with the angle while its vertical part stays, so the
            // normal follows the sweep.
            const Vec3 n = Vec3{p.normal.x * c, p.normal.y, p.normal.x * sn}.Normalized();
            b.Vertex({p.radius * c, p.y, p.radius * sn}, n,
                     {static_cast<float>(s) / static_cast<float>(segments), (p.y - bottom) / span});
        }
    }
    // Joins each ring to the next one down. With 8 segments a ring has 9 vertices, so for i = 1
    // and s = 2 the top left corner is first + 11 and the bottom left first + 20.
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const bool topClosed = profile[i].radius <= 0;
        const bool bottomClosed = profile[i + 1].radius <= 0;
        for (int s = 0; s < segments; ++s) {
            // Increasing angle runs to the viewer's right, seen from outside.
            const uint32_t tl = first + static_cast<uint32_t>(i * columns + s);
            const uint32_t tr = tl + 1;
            const uint32_t bl = tl + static_cast<uint32_t>(columns);
            const uint32_t br = bl + 1;
            // On a ring of zero radius the left and right corners coincide, so the triangle with
            // its edge there has no area and is dropped. A cone's side thus keeps one triangle per
            // segment, a cylinder's two.
            if (!topClosed) b.Triangle(bl, tl, tr);
            if (!bottomClosed) b.Triangle(bl, tr, br);
        }
    }
}

// Adds a flat cap as a fan around a centre vertex. It makes its own rim vertices instead of
// reusing Lathe's, because the cap's normal differs from the side's and the edge has to stay
// sharp.
void Disc(Builder& b, float radius, float y, bool facingUp, int segments) {
    const Vec3 n = facingUp ? Vec3::Up() : -Vec3::Up();
    const uint32_t centre = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
    const uint32_t first = static_cast<uint32_t>(b.positions.size());
    for (int s = 0; s <= segments; ++s) {
        const float phi = 2 * Mathf::Pi * static_cast<float>(s) / static_cast<float>(segments);
        const float c = std::cos(phi), sn = std::sin(phi);
        // Maps the rim to the circle of radius 0.5 around the texture's middle, so the cap shows a
        // round cut of it.
        b.Vertex({radius * c, y, radius * sn}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * sn});
    }
    for (int s = 0; s < segments; ++s) {
        const uint32_t p = first + static_cast<uint32_t>(s);
        // Seen from above, increasing angle turns anticlockwise.
        if (facingUp) b.Triangle(centre, p + 1, p);
        else b.Triangle(centre, p, p + 1);
    }
}

int AtLeast(int value, int minimum) { return std::max(value, minimum); }

}  // namespace

std::shared_ptr<Mesh> MeshShapes::Cube(float size) { return Box({size, size, size}); }

// Builds six separate faces, 24 vertices in all: each corner appears three times, because its
// three faces need different normals and texture coordinates.
std::shared_ptr<Mesh> MeshShapes::Box(Vec3 size) {
    Builder b;
    const Vec3 h = size * 0.5f;
    struct Face {
        Vec3 normal, up;
    };
    const Face faces[] = {{{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},
                          {{0, -1, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}};
    for (const Face& f : faces) {
        // For a viewer looking along −normal, right = up × forward in a left-handed space.
        const Vec3 right = Vec3::Cross(f.up, -f.normal);
        // Scaling by the half size picks the matching extent on each axis. For size (2, 4, 6) the
        // +x face has its centre at (1, 0, 0), its up reach is 2 and its sideways reach 3.
        const Vec3 c = Vec3::Scale(f.normal, h);
        const Vec3 r = Vec3::Scale(right, h), u = Vec3::Scale(f.up, h);
        const uint32_t bl = b.Vertex(c - r - u, f.normal, {0, 0});
        const uint32_t tl = b.Vertex(c - r + u, f.normal, {0, 1});
        const uint32_t tr = b.Vertex(c + r + u, f.normal, {1, 1});
        const uint32_t br = b.Vertex(c + r - u, f.normal, {1, 0});
        b.QuadFace(bl, tl, tr, br);
    }
    return b.Finish("Cube");
}

std::shared_ptr<Mesh> MeshShapes::Plane(float width, float depth, int segmentsX, int segmentsZ) {
    Builder b;
    segmentsX = AtLeast(segmentsX, 1);
    segmentsZ = AtLeast(segmentsZ, 1);
    for (int j = 0; j <= segmentsZ; ++j) {
        for (int i = 0; i <= segmentsX; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segmentsX);
            const float v = static_cast<float>(j) / static_cast<float>(segmentsZ);
            // Subtracting 0.5 centres the grid on the origin: a width of 10 runs from -5 to 5.
            b.Vertex({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, Vec3::Up(), {u, v});
        }
    }
    // Vertices per row, one more than the cells. With 2 by 2 cells a row is 3, so the cell at i =
    // 1, j = 1 starts at vertex 4 and uses 4, 7, 8 and 5.
    const uint32_t row = static_cast<uint32_t>(segmentsX + 1);
    for (int j = 0; j < segmentsZ; ++j) {
        for (int i = 0; i < segmentsX; ++i) {
            // Seen from above, +z is the viewer's up and +x the right.
            const uint32_t bl = static_cast<uint32_t>(j) * row + static_cast<uint32_t>(i);
            b.QuadFace(bl, bl + row, bl + row + 1, bl + 1);
        }
    }
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> MeshShapes::Quad(float width, float height) {
    Builder b;
    // Faces a viewer who looks along +z and therefore has +x on the right, which is why bl takes
    // the negative x.
    const Vec3 n{0, 0, -1};
    const float x = width * 0.5f, y = height * 0.5f;
    const uint32_t bl = b.Vertex({-x, -y, 0}, n, {0, 0});
    const uint32_t tl = b.Vertex({-x, y, 0}, n, {0, 1});
    const uint32_t tr = b.Vertex({x, y, 0}, n, {1, 1});
    const uint32_t br = b.Vertex({x, -y, 0}, n, {1, 0});
    b.QuadFace(bl, tl, tr, br);
    return b.Finish("Quad");
}

std::shared_ptr<Mesh> MeshShapes::Sphere(float radius, int segments, int rings) {
    Builder b;
    // Three segments and two rings are the least that still enclose a volume.
    segments = AtLeast(segments, 3);
    rings = AtLeast(rings, 2);
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r) {
        // Runs from 0 at the top pole to half a turn at the bottom; 4 rings give 0, 45, 90, 135
        // and 180 degrees, so five profile points.
        const float theta = Mathf::Pi * static_cast<float>(r) / static_cast<float>(rings);
        // The poles are set to exactly zero because the rounded sine of half a turn is not, and
        // Lathe tells closed rings by comparing the radius with zero.
        const float s = r == 0 || r == rings ? 0.0f : std::sin(theta);
        profile.push_back({radius * s, radius * std::cos(theta), {s, std::cos(theta)}});
    }
    Lathe(b, profile, segments);
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> MeshShapes::Cylinder(float radius, float height, int segments) {
    Builder b;
    segments = AtLeast(segments, 3);
    const float h = height * 0.5f;
    // The side is a single band with horizontal normals, centred on the origin; the discs then
    // close it at both heights.
    Lathe(b, {{radius, h, {1, 0}}, {radius, -h, {1, 0}}}, segments);
    Disc(b, radius, h, true, segments);
    Disc(b, radius, -h, false, segments);
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> MeshShapes::Cone(float radius, float height, int segments) {
    Builder b;
    segments = AtLeast(segments, 3);
    // Perpendicular to the slant from the rim up to the apex.
    const Vec2 n = Vec2{height, radius}.Normalized();
    // The base lies at y = 0 and the apex at the full height, so the cone is not centred. For
    // radius 3 and height 4 the normal is (0.8, 0.6), square to the slant (-3, 4). The apex ring
    // has radius 0 but keeps this normal per column, which shades the side evenly up to the tip.
    Lathe(b, {{0, height, n}, {radius, 0, n}}, segments);
    Disc(b, radius, 0, false, segments);
    return b.Finish("Cone");
}

std::shared_ptr<Mesh> MeshShapes::Capsule(float radius, float height, int segments, int ringsPerCap) {
    Builder b;
    segments = AtLeast(segments, 3);
    ringsPerCap = AtLeast(ringsPerCap, 1);
    // The height includes both caps, and this is how far each cap's centre lies from the origin:
    // height 2 and radius 0.5 give 0.5. A height below twice the radius gives 0, leaving a sphere
    // that is taller than asked.
    const float centre = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    // The profile holds two half circles, the upper one first. The equator is listed twice, once
    // at each cap's centre height, and the band Lathe puts between those two rings is the straight
    // side.
    for (int cap = 0; cap < 2; ++cap) {
        const float y0 = cap == 0 ? centre : -centre;
        for (int i = 0; i <= ringsPerCap; ++i) {
            // The upper cap covers 0 to 90 degrees and the lower one 90 to 180. With 2 rings per
            // cap the angles are 0, 45, 90 and then 90, 135, 180.
            const float theta =
                Mathf::Pi * 0.5f * (static_cast<float>(cap) + static_cast<float>(i) / static_cast<float>(ringsPerCap));
            const bool pole = (cap == 0 && i == 0) || (cap == 1 && i == ringsPerCap);
            const float s = pole ? 0.0f : std::sin(theta);
            profile.push_back({radius * s, y0 + radius * std::cos(theta), {s, std::cos(theta)}});
        }
    }
    Lathe(b, profile, segments);
    return b.Finish("Capsule");
}

std::shared_ptr<Mesh> MeshShapes::Blade(float width, float height, int segments) {
    Builder b;
    segments = AtLeast(segments, 1);
    const Vec3 n{0, 0, -1};
    std::vector<uint32_t> left, right;
    for (int k = 0; k < segments; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(segments);
        // The width shrinks evenly towards the tip, and u shrinks with it, so the texture is cut
        // off by the taper and not squeezed. With width 0.2 and 4 segments, k = 1 gives t = 0.25,
        // half = 0.075 and u from 0.125 to 0.875.
        const float half = width * 0.5f * (1 - t);
        left.push_back(b.Vertex({-half, t * height, 0}, n, {0.5f - half / width, t}));
        right.push_back(b.Vertex({half, t * height, 0}, n, {0.5f + half / width, t}));
    }
    // The tip is one vertex, not a pair, so the last segment is a single triangle; with one
    // segment the whole blade is that triangle.
    const uint32_t tip = b.Vertex({0, height, 0}, n, {0.5f, 1});
    for (int k = 0; k < segments; ++k) {
        if (k + 1 < segments) b.QuadFace(left[k], left[k + 1], right[k + 1], right[k]);
        else b.Triangle(left[k], tip, right[k]);
    }
    return b.Finish("Blade");
}

}  // namespace Platform
