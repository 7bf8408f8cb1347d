// The procedural mesh builder: triangles and quads in both modes, boxes under quads, ribbons,
// the write into the mesh and its object, and the limits with their error lines.
#include <gtest/gtest.h>

#include "frame/support/LogLines.h"
#include "platform/support/EngineFixture.h"
#include "utils/SingleMeshGenerator.h"

namespace Core {
namespace {

using Platform::Color;
using Platform::LogSeverity;
using Platform::Vec2;
using Platform::Vec3;

// Follows the mesh generator from gathered triangles to the object that shows them. Triangles,
// quads, boxes and ribbons all add plain vertices to the current build; FinalizeMesh writes that
// build into the mesh, creates the object when there is none, and sets the count back to 0.
// Vertices gather either in a growing list or in arrays sized by a predicted triangle count, and
// the two modes differ in their limits and in how they treat a build of another size. Most
// expected error lines end with the generator's own text, so they depend on the name, material and
// ordering set in the fixture.
VertexInfo V(Vec3 p, Vec2 uv = {}, Color c = {1, 1, 1, 1}) { return {p, {0, 1, 0}, {1, 0, 0}, c, uv}; }

class MeshGenTest : public Platform::Testing::EngineFixture {
protected:
    std::shared_ptr<Platform::Material> mat = Platform::Material::Create(Platform::Material::kLit, Color::White(), "Ground");
    // The 3 comes back as the renderer's sorting order and as "ordering: 3" in the error lines.
    SingleMeshGenerator gen{"Procedural", mat, 3};
    Platform::SceneObject& parent = Platform::SceneObject::Create("Parent");

    void AddTriangles(int n) {
        // The triangles may coincide, since the tests that use this mainly need the count: n
        // triangles add 3n vertices.
        for (int i = 0; i < n; ++i) gen.addTriangle(V({0, 0, 0}), V({0, 0, 1}), V({1, 0, 0}));
    }
    bool Logged(const std::string& line) { return Testing::HasLine(*log.operator->(), line, LogSeverity::Error); }
};

TEST_F(MeshGenTest, AQuadIsTwoTrianglesOfItsOwnVertices) {
    gen.addQuad(V({0, 0, 0}), V({0, 0, 1}), V({1, 0, 1}), V({1, 0, 0}));
    // The counter advances by three per triangle, so one quad gives 6, not 2.
    EXPECT_EQ(gen.IdxTriangleCurrent(), 6);
    gen.FinalizeMesh(&parent.Tf(), true);
    const auto& mesh = *gen.GetMesh();
    // No vertex is shared: the quad's four corners become six vertices and the indices simply
    // count up.
    EXPECT_EQ(mesh.Indices(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(mesh.VertexCount(), 6);
    EXPECT_EQ(mesh.Positions()[3], (Vec3{0, 0, 0}));  // the second triangle is (v1, v3, v4)
    EXPECT_EQ(mesh.Positions()[4], (Vec3{1, 0, 1}));
    EXPECT_EQ(mesh.Positions()[5], (Vec3{1, 0, 0}));
    // The record's tangent has three parts; the mesh gets a fourth, w, of 0.
    EXPECT_EQ(mesh.Tangents()[0], (Platform::Vec4{1, 0, 0, 0}));
    EXPECT_TRUE(mesh.Colors().empty());  // vertex colours are off unless asked for
    EXPECT_EQ(mesh.GetBounds().max, (Vec3{1, 0, 1}));
    EXPECT_EQ(gen.IdxTriangleCurrent(), 0);

    // The object that shows it.
    Platform::SceneObject* obj = gen.ObjMesh();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->Name(), "Procedural");
    EXPECT_EQ(obj->Tf().Parent(), &parent.Tf());
    // Follows the second argument of FinalizeMesh; the next test passes false and gets a
    // non-static object.
    EXPECT_TRUE(obj->IsStatic());
    Platform::MeshRenderer* r = gen.GetMeshRenderer();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetMesh(), gen.GetMesh());
    EXPECT_EQ(r->SharedMaterial(), mat);
    EXPECT_EQ(r->SortingOrder(), 3);
    EXPECT_EQ(r->ShadowCasting(), Platform::ShadowCastingMode::Off);
    EXPECT_FALSE(r->ReceiveShadows());
    EXPECT_FALSE(r->AllowOcclusionWhenDynamic());
}

TEST_F(MeshGenTest, VertexColoursAreWrittenAsBytesWhenAskedFor) {
    gen.SetIsUsingVertexColor(true);
    // Set before the build, so the object made by FinalizeMesh carries the layer.
    gen.SetLayer(5);
    gen.addTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0.2f, 0.5f, 1, 1}, {0, 1, 0}, {1, 0, 0, 1}, {0, 0, 0}, {}, {},
                    {});
    gen.FinalizeMesh(nullptr, false);
    const auto& colors = gen.GetMesh()->Colors();
    ASSERT_EQ(colors.size(), 3u);
    // Colours go through bytes: 0.5 x 255 = 127.5 is stored as 128 and reads back as 128/255,
    // while 0.2 is exactly 51/255.
    EXPECT_EQ(colors[0], (Color{0.2f, 128 / 255.0f, 1, 1}));
    EXPECT_EQ(colors[2], (Color{1, 0, 0, 1}));
    EXPECT_EQ(gen.GetMesh()->Normals()[1], (Vec3{0, 1, 0}));
    EXPECT_EQ(gen.ObjMesh()->Layer(), 5);
    EXPECT_FALSE(gen.ObjMesh()->IsStatic());
}

TEST_F(MeshGenTest, AMeshIsRewrittenOnlyWithTheSameVertexCount) {
    AddTriangles(2);
    gen.FinalizeMesh(&parent.Tf(), false);
    // The version rises when the mesh is written, so an unchanged value proves that the refused
    // build below touched nothing.
    const uint64_t version = gen.GetMesh()->Version();
    AddTriangles(1);
    gen.FinalizeMesh(&parent.Tf(), false);
    EXPECT_TRUE(
        Logged("[SingleMeshGenerator] mesh PROBLEM #Vertices: 3 mesh.vertices.Length: 6 me: "
               "[SingleMeshGenerator] Procedural mat: Ground ordering: 3"));
    EXPECT_EQ(gen.GetMesh()->Version(), version);
    EXPECT_EQ(gen.GetMesh()->VertexCount(), 6);

    // The same count rewrites it, colours off or on alike.
    AddTriangles(1);
    // The refused build was not thrown away: its 3 vertices are still gathered, and one more
    // triangle brings them to the 6 that the mesh holds.
    gen.FinalizeMesh(&parent.Tf(), false);
    EXPECT_GT(gen.GetMesh()->Version(), version);
    EXPECT_FALSE(log->Contains("colors PROBLEM", LogSeverity::Error));
    gen.SetIsUsingVertexColor(true);
    AddTriangles(2);
    gen.FinalizeMesh(&parent.Tf(), false);
    // The vertex count fits, but the mesh was first built without colours, so 6 new ones meet an
    // array of 0. Vertex colours have to be switched on before the first build or after a Clear.
    EXPECT_TRUE(
        Logged("[SingleMeshGenerator] colors PROBLEM #newColors: 6 mesh.colors32.Length: 0 me: "
               "[SingleMeshGenerator] Procedural mat: Ground ordering: 3"));

    // After Clear a build of any size gets a new object.
    Platform::Ref<Platform::SceneObject> old = gen.ObjMesh();
    gen.Clear();
    EXPECT_EQ(gen.ObjMesh(), nullptr);
    // Clear makes the generator forget its object at once; the object's own destruction is checked
    // after an engine step.
    engine.Step();
    EXPECT_FALSE(old);
    AddTriangles(1);
    gen.FinalizeMesh(&parent.Tf(), false);
    EXPECT_EQ(gen.GetMesh()->VertexCount(), 3);
}

TEST_F(MeshGenTest, FixedArraysTakeThePredictedCountAndRefuseMore) {
    // Two predicted triangles give room for 6 vertices.
    gen.SetupWithPredictedTriangles(2);
    EXPECT_TRUE(gen.UsesPredictedTriangles());
    AddTriangles(2);
    EXPECT_FALSE(log->Contains("WRONG PREDICTION", LogSeverity::Error));
    AddTriangles(1);
    EXPECT_TRUE(
        Logged("[SingleMeshGen] WRONG PREDICTION Predicted 2 and idxTri: 6 me: "
               "[SingleMeshGenerator] Procedural mat: Ground ordering: 3"));
    // The third triangle would need places 6 to 8. It is refused whole and the counter stays at 6,
    // so the build can still be finalized.
    EXPECT_EQ(gen.IdxTriangleCurrent(), 6);
    gen.FinalizeMesh(&parent.Tf(), false);
    EXPECT_EQ(gen.GetMesh()->VertexCount(), 6);
    EXPECT_EQ(gen.GetMesh()->Indices(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));

    // The arrays are written whole: a smaller build leaves the rest as it was.
    gen.addTriangle(V({5, 5, 5}), V({5, 5, 6}), V({6, 5, 5}));
    // Three new vertices fill places 0 to 2, and places 3 to 5 keep the previous build. All 6 are
    // written, so the mismatch that list mode reports doesn't arise.
    gen.FinalizeMesh(&parent.Tf(), false);
    EXPECT_EQ(gen.GetMesh()->Positions()[0], (Vec3{5, 5, 5}));
    EXPECT_EQ(gen.GetMesh()->Positions()[5], (Vec3{1, 0, 0}));
}

TEST_F(MeshGenTest, LimitsOfPredictionsAndVertexCounts) {
    gen.SetupWithPredictedTriangles(65001);
    // 65001 is one over the largest prediction accepted, so the generator stays in list mode.
    EXPECT_FALSE(gen.UsesPredictedTriangles());
    EXPECT_TRUE(
        Logged("[SingleMeshGenerator] SetupWithPredictedTrianglesnbTrianglesPredicted_: 65001 me: "
               "[SingleMeshGenerator] Procedural mat: Ground ordering: 3"));

    // List mode accepts triangles while it holds 65000 vertices or fewer.
    AddTriangles(21667);  // 65001 vertices
    // The limit is tested before each add: the last triangle starts from 64998 vertices, passes,
    // and ends at 65001. The next one finds more than 65000 and is refused.
    EXPECT_FALSE(log->Contains("exceeding", LogSeverity::Error));
    AddTriangles(1);
    EXPECT_TRUE(Logged("[SingleMeshGen] addTriangle but newVertices.Count exceeding max number allowed!"));
    EXPECT_EQ(gen.IdxTriangleCurrent(), 65001);
    gen.FinalizeMesh(&parent.Tf(), false);
    EXPECT_EQ(gen.GetMesh()->VertexCount(), 65001);  // still within what a mesh may take

    SingleMeshGenerator big("Big", nullptr, 0);
    big.SetupWithPredictedTriangles(65000);
    // This limit counts triangles, not vertices: 65000 of them mean 195000 vertices.
    EXPECT_TRUE(big.UsesPredictedTriangles());
    EXPECT_EQ(big.ToString(), "[SingleMeshGenerator] Big mat: noMat ordering: 0");
}

TEST_F(MeshGenTest, ABoxUnderAQuadHasSixFacesFacingOut) {
    const VertexInfo v1 = V({0, 0, 0}, {0, 0}), v2 = V({0, 0, 1}, {0, 1}), v3 = V({1, 0, 1}, {1, 1}), v4 = V({1, 0, 0}, {1, 0});
    // The side faces shift u by 0.5 / 2 = 0.25. A uvDist.y of 99 would stand out in the checked
    // coordinates if it took part.
    gen.addQuadWithDepth(v1, v2, v3, v4, 0.5f, {2, 99});
    EXPECT_EQ(v1.position, (Vec3{0, 0, 0}));  // the caller's records stay
    // Six faces of two triangles each, with three vertices per triangle.
    EXPECT_EQ(gen.IdxTriangleCurrent(), 36);
    gen.FinalizeMesh(&parent.Tf(), false);
    const auto& m = *gen.GetMesh();
    // The given quad stays on top at y 0 and the box extends downwards by the depth.
    EXPECT_EQ(m.GetBounds().min, (Vec3{0, -0.5f, 0}));
    struct Face {
        Vec3 normal, tangent;
    };
    // Listed in the order in which the faces are gathered (top, back, front, left, right, bottom),
    // because face f is read at vertex f x 6.
    const Face faces[] = {{{0, 1, 0}, {1, 0, 0}},   {{0, 0, -1}, {1, 0, 0}}, {{0, 0, 1}, {-1, 0, 0}},
                          {{-1, 0, 0}, {0, 0, -1}}, {{1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {-1, 0, 0}}};
    for (size_t f = 0; f < 6; ++f) {
        const size_t i = f * 6;
        EXPECT_EQ(m.Normals()[i], faces[f].normal) << f;
        EXPECT_EQ(m.Tangents()[i], (Platform::Vec4{faces[f].tangent.x, faces[f].tangent.y, faces[f].tangent.z, 0})) << f;
        // Each face is wound clockwise seen from outside: its geometric normal is its given one.
        const Vec3 a = m.Positions()[i], b = m.Positions()[i + 1], c = m.Positions()[i + 2];
        EXPECT_GT(Vec3::Dot(Vec3::Cross(b - a, c - a), faces[f].normal), 0) << f;
    }
    // The back face (d1, v1, v4, d4) runs its first and fourth texture coordinates back by
    // depth / uvDist.x; the front face forward by as much.
    EXPECT_EQ(m.Uvs()[6], (Vec2{-0.25f, 0}));  // d1
    EXPECT_EQ(m.Uvs()[7], (Vec2{0, 0}));       // v1
    // v4 has u 1, so d4 gets 1 - 0.25 = 0.75.
    EXPECT_EQ(m.Uvs()[11], (Vec2{0.75f, 0}));  // d4, the second triangle's last vertex
    // The front face starts at vertex 12 with d3: the u of v3, 1, plus 0.25.
    EXPECT_EQ(m.Uvs()[12], (Vec2{1.25f, 1}));  // d3
}

TEST_F(MeshGenTest, ARibbonSharesItsJointsAndRepeatsItsTextureAlongItsLength) {
    std::vector<LineElement> none;
    // An empty line adds nothing.
    gen.DrawLine(none, 2);
    EXPECT_EQ(gen.IdxTriangleCurrent(), 0);

    std::vector<LineElement> line{LineElement({0, 0, 0}, {1, 0, 0}, 1, Color{1, 0, 0, 1}),
                                  LineElement({1, 0, 0}, {2, 0, 0}, 1, Color{1, 0, 0, 1})};
    gen.SetIsUsingVertexColor(true);
    // DrawLine also writes its results into the elements passed in: direction and side points are
    // read back from the list below.
    gen.DrawLine(line, 2);
    EXPECT_EQ(line[0].dir, (Vec3{1, 0, 0}));
    // The second piece starts at the very point where the first ends, so the ribbon has no gap at
    // the joint.
    EXPECT_EQ(line[1].p1Left, line[0].p2Left);
    // A width of 1 puts the two sides half a unit either way from the centre line.
    EXPECT_EQ(line[0].p1Left, (Vec3{0, 0, -0.5f}));
    EXPECT_EQ(line[0].p1Right, (Vec3{0, 0, 0.5f}));
    EXPECT_EQ(line[0].idxTriangle, -1);
    gen.FinalizeMesh(&parent.Tf(), false);
    const auto& m = *gen.GetMesh();
    // The joint's positions are shared but not its vertices: each of the two pieces has its own
    // six.
    ASSERT_EQ(m.VertexCount(), 12);
    // V at the three joints: 0, 2 and 4 (repeats = 2 m x 2).
    EXPECT_EQ(m.Uvs()[0], (Vec2{0, 0}));
    EXPECT_EQ(m.Uvs()[2], (Vec2{0, 2}));
    // Vertex 6 opens the second piece with the same V that vertex 2 has at the end of the first,
    // so the texture runs on across the joint.
    EXPECT_EQ(m.Uvs()[6], (Vec2{0, 2}));
    EXPECT_EQ(m.Uvs()[11], (Vec2{0, 4}));
    EXPECT_EQ(m.Colors()[7], (Color{1, 0, 0, 1}));
    for (size_t t = 0; t < 12; t += 3) {
        const Vec3 a = m.Positions()[t], b = m.Positions()[t + 1], c = m.Positions()[t + 2];
        EXPECT_GT(Vec3::Cross(b - a, c - a).y, 0) << t;  // faces up
    }
}

TEST_F(MeshGenTest, TextsMaterialsAndVisibility) {
    const VertexInfo v{{1, 2.5f, -3}, {0, 1, 0}, {1, 0, 0}, {1, 0, 0, 1}, {0.5f, 1}};
    // The position is printed without padding, normal, tangent and uv with two decimals, and the
    // colour with three.
    EXPECT_EQ(v.ToString(),
              "[vert] at: (1, 2.5, -3) n: (0.00, 1.00, 0.00) t: (1.00, 0.00, 0.00) c: RGBA(1.000, 0.000, 0.000, 1.000) uv: "
              "(0.50, 1.00)");
    EXPECT_EQ(v.Clone().position, v.position);
    gen.FinalizeMesh(&parent.Tf(), false);  // nothing gathered: nothing made
    EXPECT_EQ(gen.ObjMesh(), nullptr);
    AddTriangles(1);
    gen.FinalizeMesh(&parent.Tf(), false);
    auto other = Platform::Material::Create(Platform::Material::kUnlit);
    // The material changes on the existing renderer, with no new build.
    gen.SwitchToMaterial(other);
    EXPECT_EQ(gen.GetMeshRenderer()->SharedMaterial(), other);
    // Hiding only deactivates the object; object and mesh stay, so showing it again needs no
    // FinalizeMesh.
    gen.ToggleVisibility(false);
    EXPECT_FALSE(gen.ObjMesh()->IsActiveSelf());
    gen.ToggleVisibility(true);
    EXPECT_TRUE(gen.ObjMesh()->IsActiveSelf());
}

}  // namespace
}  // namespace Core
