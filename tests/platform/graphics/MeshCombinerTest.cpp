/*
 * Checks that several placed, scaled and coloured meshes are merged into one valid mesh. Each test
 * adds parts to a combiner, finishes it and compares the result with the source mesh or with
 * geometry worked out by hand. The data of the parts lies in the order they were added, so a
 * vertex of the second part is found at its old index plus the vertex count of the first. The
 * later tests cover what scaling can spoil: winding, normals and colours.
 */
#include <gtest/gtest.h>

#include "platform/graphics/MeshCombiner.h"
#include "platform/graphics/MeshShapes.h"
#include "support/VecMatchers.h"

namespace Platform::Testing {
namespace {

using Platform::Testing::Near;
constexpr float kTolerance = 1e-5f;

// The face normal of triangle `t` from its winding: clockwise seen from the front, so
// (b − a) × (c − a) points out in our left-handed space.
Vec3 FaceNormal(const Mesh& m, int t) {
    const auto& p = m.Positions();
    const auto& i = m.Indices();
    const Vec3 a = p[i[t * 3]], b = p[i[t * 3 + 1]], c = p[i[t * 3 + 2]];
    return Vec3::Cross(b - a, c - a).Normalized();
}

// The same cube is added twice with different poses, so each output vertex can be compared with
// its source vertex by index alone.
TEST(MeshCombiner, PartsArePlacedPaintedAndIndexedAfterTheOnesBefore) {
    const auto cube = MeshShapes::Cube();
    MeshCombiner combiner;
    combiner.Add(cube, {0, 0.5f, 0}, Quat::Identity(), {2, 1, 2}, {1, 0, 0, 1});
    combiner.Add(cube, {0, 2, 0}, Quat::Euler(0, 45, 0), Vec3::One() * 0.5f, {0, 0, 1, 1});
    const auto mesh = combiner.Finish("Stack");
    EXPECT_EQ(combiner.VertexCount(), 0) << "starts empty again";

    ASSERT_EQ(mesh->VertexCount(), 2 * cube->VertexCount());
    ASSERT_EQ(mesh->TriangleCount(), 2 * cube->TriangleCount());
    const int n = cube->VertexCount();
    // The base is 2 × 1 × 2 standing on y = 0; the top cube is turned and sits at y = 2.
    EXPECT_TRUE(Near(mesh->GetBounds().min, {-1, 0, -1}, kTolerance));
    // The unit cube reaches 0.5 above its centre, and at half scale that is 0.25, so the top lies
    // at 2 + 0.25. The base, centred at 0.5 with height 1, reaches down to 0.
    EXPECT_NEAR(mesh->GetBounds().max.y, 2.25f, 1e-5f);
    for (int v = 0; v < n; ++v) {
        EXPECT_EQ(mesh->Colors()[v], (Color{1, 0, 0, 1}));
        EXPECT_EQ(mesh->Colors()[n + v], (Color{0, 0, 1, 1}));
        // A turn about y leaves heights alone, so y is the source height halved plus the offset of
        // 2. The distance from the y axis is not changed by the turn either, so the next check
        // compares it with half the source distance and needs no rotation maths.
        EXPECT_NEAR(mesh->Positions()[n + v].y, 2 + cube->Positions()[v].y * 0.5f, 1e-5f);
        EXPECT_NEAR(Vec3::Distance({0, mesh->Positions()[n + v].y, 0}, mesh->Positions()[n + v]),
                    Vec3::Distance({0, cube->Positions()[v].y, 0}, cube->Positions()[v]) * 0.5f, 1e-5f);
    }
    for (uint32_t i : mesh->Indices()) EXPECT_LT(i, static_cast<uint32_t>(mesh->VertexCount()));
    // The indices of the second part must be shifted by n, or its triangles would be drawn with
    // the vertices of the first part.
    for (size_t i = 0; i < cube->Indices().size(); ++i)
        EXPECT_EQ(mesh->Indices()[cube->Indices().size() + i], cube->Indices()[i] + n);
}

// Squashed and mirrored parts keep their faces pointing out, wound as every mesh is.
TEST(MeshCombiner, NormalsAndWindingStayOutwardUnderScaleAndMirror) {
    const auto cube = MeshShapes::Cube();
    // One negative axis mirrors the part and reverses its winding, so the triangles must be
    // flipped back. Two negative axes, as in the last scale, amount to a rotation, and flipping
    // there would turn the faces inward.
    const Vec3 scales[] = {{3, 0.2f, 1}, {-1, 1, 1}, {-2, -1, 0.5f}};
    for (Vec3 scale : scales) {
        SCOPED_TRACE(::testing::Message() << scale.x << " " << scale.y << " " << scale.z);
        MeshCombiner combiner;
        const auto mesh = combiner.Add(cube, {}, Quat::Euler(0, 30, 0), scale).Finish("Part");
        for (int t = 0; t < mesh->TriangleCount(); ++t) {
            const Vec3 face = FaceNormal(*mesh, t);
            // This is the first corner of the triangle, not its middle. The part is centred on the
            // origin, so any point on an outward face has a positive dot product with that face's
            // normal.
            const Vec3 centre = mesh->Positions()[mesh->Indices()[t * 3]];
            EXPECT_GT(Vec3::Dot(face, centre), 0) << "triangle " << t << " faces in";
            EXPECT_GT(Vec3::Dot(face, mesh->Normals()[mesh->Indices()[t * 3]]), 0.999f) << "triangle " << t;
        }
    }
}

// A squashed ball's normals are those of the ellipsoid: position over the scale squared.
TEST(MeshCombiner, SquashedRoundPartsGetTheNormalsOfTheirNewShape) {
    const Vec3 scale{2, 0.5f, 1};
    MeshCombiner combiner;
    const auto mesh = combiner.Add(MeshShapes::Sphere(0.5f, 12, 8), {}, Quat::Identity(), scale).Finish("Egg");
    for (int v = 0; v < mesh->VertexCount(); ++v) {
        const Vec3 p = mesh->Positions()[v];
        // A position this close to the origin has no reliable direction to normalise.
        if (p.Length() < 1e-3f) continue;
        // With a scale of 2 along x the division is by 4, and with 0.5 along y it is by 0.25, so
        // normals lean towards the squashed axis. Scaling the normals like the positions would
        // lean them the other way.
        const Vec3 expected = Vec3{p.x / (scale.x * scale.x), p.y / (scale.y * scale.y), p.z / (scale.z * scale.z)}.Normalized();
        EXPECT_GT(Vec3::Dot(mesh->Normals()[v], expected), 0.999f) << "vertex " << v;
    }
}

TEST(MeshCombiner, VertexColoursOfAPartAreTintedAndMissingOnesAreWhite) {
    auto painted = MeshShapes::Quad();
    painted->SetColors(std::vector<Color>(static_cast<size_t>(painted->VertexCount()), Color{0.5f, 1, 1, 1}));
    MeshCombiner combiner;
    const auto mesh = combiner.Add(*painted, {}, Quat::Identity(), Vec3::One(), {1, 0.5f, 1, 1})
                          .Add(MeshShapes::Quad(), {0, 0, 1})
                          .Finish("Two quads");
    // The first vertex comes from the painted quad: 0.5 × 1, 1 × 0.5 and 1 × 1. The last comes
    // from the plain quad, which was added without a tint, so white times no tint stays white.
    EXPECT_EQ(mesh->Colors().front(), (Color{0.5f, 0.5f, 1, 1}));
    EXPECT_EQ(mesh->Colors().back(), Color::White());
}

}  // namespace
}  // namespace Platform::Testing
