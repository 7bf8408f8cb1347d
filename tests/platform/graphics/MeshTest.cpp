/*
 * Checks the built-in shapes and the mesh container they fill. A table of shapes runs through two
 * parameterised tests, one for the vertex and triangle counts and one for winding and normals, so
 * a new shape is covered by adding a row. The plain tests then check sizes, recalculated normals
 * and the bookkeeping of a mesh: versions that rise with edits, refused indices and what a copy
 * takes along.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/graphics/MeshShapes.h"

namespace Platform {
namespace {

// The row holds a function instead of a mesh, so the shape is built inside the running test and
// each test gets its own.
struct ShapeCase {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    int vertices;
    int triangles;
    bool closed;  // every face looks away from the centre of the bounds
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// ShapeCase. Failure messages then show the shape's name instead of its raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

// Normals and uvs run parallel to the positions, one per vertex, so the sizes must agree before
// anything may index them together.
TEST_P(Shapes, CountsMatchTheTessellation) {
    const auto mesh = GetParam().make();
    EXPECT_EQ(mesh->VertexCount(), GetParam().vertices);
    EXPECT_EQ(mesh->TriangleCount(), GetParam().triangles);
    EXPECT_EQ(mesh->Normals().size(), mesh->Positions().size());
    EXPECT_EQ(mesh->Uvs().size(), mesh->Positions().size());
}

TEST_P(Shapes, FacesAreWoundClockwiseFromOutsideWithUnitOutwardNormals) {
    const auto mesh = GetParam().make();
    const auto& p = mesh->Positions();
    const auto& n = mesh->Normals();
    const auto& idx = mesh->Indices();
    const Vec3 centre = mesh->GetBounds().Center();
    for (Vec3 normal : n) EXPECT_NEAR(normal.Length(), 1, 1e-4f);
    for (size_t t = 0; t < idx.size(); t += 3) {
        const Vec3 a = p[idx[t]], b = p[idx[t + 1]], c = p[idx[t + 2]];
        const Vec3 face = Vec3::Cross(b - a, c - a);
        // The cross product is twice the triangle's area, so a sliver gives almost zero and could
        // not be normalised. The assertion stops the test before that happens.
        ASSERT_GT(face.Length(), 1e-7f) << "degenerate triangle " << t / 3;
        // Each corner normal needs to point to the same side as the face, not match it: on a
        // coarse round shape the smooth normals differ visibly from the flat face, hence the low
        // limit of 0.05.
        const Vec3 faceDir = face.Normalized();
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(Vec3::Dot(faceDir, n[idx[t + static_cast<size_t>(k)]]), 0.05f) << "triangle " << t / 3;
        // The vector from the centre of the bounds to the middle of the triangle points outward on
        // a convex closed shape. Flat shapes and the blade have no inside, so they skip this
        // check.
        if (GetParam().closed) EXPECT_GT(Vec3::Dot(faceDir, (a + b + c) / 3 - centre), 0) << "triangle " << t / 3;
    }
}

// The counts follow from the arguments. The cube has 6 sides of 4 vertices and 2 triangles. The
// plane has 4 × 2 cells, so 5 × 3 vertices and 8 × 2 triangles. The sphere has 5 rows of 9
// vertices, the extra column closing the seam. The blade has 2 × 3 + 1 vertices and 2 × 3 − 1
// triangles. The names must be unique and made of letters, digits or underscores, since they
// become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Builders, Shapes,
    ::testing::Values(ShapeCase{"Cube", [] { return MeshShapes::Cube(2); }, 24, 12, true},
                      ShapeCase{"Plane", [] { return MeshShapes::Plane(4, 2, 4, 2); }, 15, 16, false},
                      ShapeCase{"Quad", [] { return MeshShapes::Quad(); }, 4, 2, false},
                      // (rings + 1) × (segments + 1) vertices; the pole bands lose their sliver triangle.
                      ShapeCase{"Sphere", [] { return MeshShapes::Sphere(1, 8, 4); }, 45, 8 * (2 * 4 - 2), true},
                      // Side (2 rings) and two caps (centre + rim each).
                      ShapeCase{"Cylinder", [] { return MeshShapes::Cylinder(0.5f, 2, 6); }, 14 + 2 * 8, 12 + 12, true},
                      ShapeCase{"Cone", [] { return MeshShapes::Cone(0.5f, 1, 6); }, 14 + 8, 6 + 6, true},
                      ShapeCase{"Capsule", [] { return MeshShapes::Capsule(0.5f, 3, 6, 2); }, 6 * 7, 6 * (2 * 5 - 2), true},
                      ShapeCase{"Blade", [] { return MeshShapes::Blade(0.1f, 0.5f, 3); }, 7, 5, false}),
    [](const auto& info) { return info.param.name; });

TEST(MeshShapes, BoundsFollowTheRequestedSizes) {
    const Bounds cube = MeshShapes::Box({2, 4, 6})->GetBounds();
    EXPECT_EQ(cube.min, (Vec3{-1, -2, -3}));
    EXPECT_EQ(cube.max, (Vec3{1, 2, 3}));
    // The capsule's height of 3 includes its round ends and is centred on the origin, giving ±1.5.
    // The cone below stands on y = 0 instead, so its height is also its highest y.
    const Bounds capsule = MeshShapes::Capsule(0.5f, 3)->GetBounds();
    EXPECT_NEAR(capsule.min.y, -1.5f, 1e-5f);
    EXPECT_NEAR(capsule.max.y, 1.5f, 1e-5f);
    const Bounds cone = MeshShapes::Cone(0.5f, 2)->GetBounds();
    EXPECT_NEAR(cone.min.y, 0, 1e-5f);
    EXPECT_NEAR(cone.max.y, 2, 1e-5f);
    const auto blade = MeshShapes::Blade(0.1f, 0.4f);
    EXPECT_NEAR(blade->GetBounds().max.y, 0.4f, 1e-6f);
    // The grass shader bends by uv.y: 0 at the root, 1 at the tip.
    for (size_t i = 0; i < blade->Positions().size(); ++i) EXPECT_NEAR(blade->Uvs()[i].y, blade->Positions()[i].y / 0.4f, 1e-5f);
}

TEST(Mesh, RecalculatedNormalsMatchTheBuildersAndSmoothSharedVertices) {
    auto cube = MeshShapes::Cube();
    // This has to be a copy, because recalculating overwrites the normals of the mesh.
    const std::vector<Vec3> built = cube->Normals();
    cube->RecalculateNormals();
    ASSERT_EQ(cube->Normals().size(), built.size());
    // The cube keeps separate vertices for each side, so no averaging happens across its edges and
    // the flat normals come back.
    for (size_t i = 0; i < built.size(); ++i) {
        EXPECT_NEAR(cube->Normals()[i].x, built[i].x, 1e-5f);
        EXPECT_NEAR(cube->Normals()[i].y, built[i].y, 1e-5f);
        EXPECT_NEAR(cube->Normals()[i].z, built[i].z, 1e-5f);
    }

    // Two faces of a tent sharing their ridge: the ridge normal points straight up.
    Mesh tent;
    tent.SetPositions({{-1, 0, 0}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {-1, 0, 1}, {1, 0, 1}});
    // The first two triangles form the left slope and the last two the right, with vertices 1 and
    // 2 on the ridge used by both. The left slope faces (−1, 1, 0) and the right (1, 1, 0), so x
    // cancels at the ridge. Vertex 0 belongs to the left slope alone and keeps its x of −√0.5.
    ASSERT_TRUE(tent.SetIndices({0, 4, 1, 4, 2, 1, 1, 2, 5, 1, 5, 3}));
    tent.RecalculateNormals();
    EXPECT_NEAR(tent.Normals()[1].x, 0, 1e-5f);
    EXPECT_NEAR(tent.Normals()[1].y, 1, 1e-5f);
    EXPECT_NEAR(tent.Normals()[0].x, -std::sqrt(0.5f), 1e-5f);
}

TEST(Mesh, EveryEditBumpsTheVersionAndBadIndicesAreRefused) {
    Mesh m;
    const uint64_t v0 = m.Version();
    m.SetPositions({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_GT(m.Version(), v0);
    EXPECT_EQ(m.GetBounds().max, (Vec3{1, 1, 0}));
    const uint64_t v1 = m.Version();
    // Two indices do not make a whole triangle, and index 3 is one past the last of three
    // vertices. A refused call must leave the old indices and the version alone, so nothing that
    // watches the version sees a change.
    EXPECT_FALSE(m.SetIndices({0, 1}));
    EXPECT_FALSE(m.SetIndices({0, 1, 3}));
    EXPECT_EQ(m.Version(), v1);
    EXPECT_EQ(m.TriangleCount(), 0);
    EXPECT_TRUE(m.SetIndices({0, 1, 2}));
    EXPECT_GT(m.Version(), v1);

    // The copy has the same geometry but its own id, so anything keyed by id treats the two as
    // different meshes.
    Mesh copy = m;
    EXPECT_NE(copy.Id(), m.Id());
    EXPECT_EQ(copy.TriangleCount(), 1);
}

TEST(Mesh, TangentsAreKeptCopiedAndClearedWithTheRest) {
    Mesh m;
    m.SetPositions({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_TRUE(m.Tangents().empty());
    const uint64_t before = m.Version();
    m.SetTangents({{1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, -1}});
    EXPECT_GT(m.Version(), before);
    Mesh copy;
    // Assignment is checked here and copy construction just below, since either one could lose a
    // field the other carries.
    copy = m;
    EXPECT_EQ(copy.Tangents(), m.Tangents());
    EXPECT_EQ(Mesh(m).Tangents()[2], (Vec4{0, 0, 1, -1}));
    m.Clear();
    EXPECT_TRUE(m.Tangents().empty());
}

}  // namespace
}  // namespace Platform
