/*
 * Gathers triangles on the CPU and writes them into a mesh shown by a scene object. Quads, boxes
 * and ribbons all break down into the full addTriangle, which appends to the growable lists or
 * fills the fixed arrays, with idxTriangleCurrent as the next vertex index in both modes.
 * FinalizeMesh then checks the data, creates the object if there is none, writes the arrays and
 * sets that index back to 0. SetupWithPredictedTriangles has to come before the first triangle of
 * a build that uses the fixed arrays.
 */
#include "utils/SingleMeshGenerator.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/scene/Objects.h"

namespace Core {

using Platform::Color;
using Platform::Color32;
using Platform::Vec2;
using Platform::Vec3;
using Platform::Vec4;

namespace {

Vec4 Tangent(Vec3 t) { return {t.x, t.y, t.z, 0}; }

template <class T>
void Release(std::vector<T>& v) {
    // Swapping with an empty temporary gives the memory back, where clear() would keep the
    // capacity.
    std::vector<T>().swap(v);
}

}  // namespace

SingleMeshGenerator::SingleMeshGenerator(std::string nameMesh_, std::shared_ptr<Platform::Material> matToUse_, int sortingOrder)
    : nameMesh(std::move(nameMesh_)), matToUse(std::move(matToUse_)), _sortingOrder(sortingOrder) {}

// The object showing the mesh belongs to the scene: it stays when its generator goes.
SingleMeshGenerator::~SingleMeshGenerator() = default;

std::string SingleMeshGenerator::ToString() const {
    return "[SingleMeshGenerator] " + nameMesh + " mat: " + (matToUse ? matToUse->Name() : std::string("noMat")) +
           " ordering: " + std::to_string(_sortingOrder);
}

void SingleMeshGenerator::SetupWithPredictedTriangles(int nbTrianglesPredicted_) {
    // Repeating the same count is free and leaves the arrays as they are, so a caller may announce
    // it before every rebuild.
    if (_usePredictedNbTriangles && _nbPredictedTriangles == nbTrianglesPredicted_) return;
    if (nbTrianglesPredicted_ > kMaxPredictedTriangles || nbTrianglesPredicted_ < 0) {
        Platform::Log::Error("[SingleMeshGenerator] SetupWithPredictedTrianglesnbTrianglesPredicted_: " +
                             std::to_string(nbTrianglesPredicted_) + " me: " + ToString());
        return;
    }
    _usePredictedNbTriangles = true;
    _nbPredictedTriangles = nbTrianglesPredicted_;
    // Three vertices per triangle, so 2 triangles make 6 entries. The zeroed indices make an
    // unfilled triangle collapse onto vertex 0, and it draws nothing.
    const auto n = static_cast<size_t>(nbTrianglesPredicted_) * 3;
    newVerticesFixed.assign(n, Vec3{});
    newTrianglesFixed.assign(n, 0);
    newColorsFixed.assign(n, Color32{0, 0, 0, 0});
    newNormalsFixed.assign(n, Vec3{});
    newTangentsFixed.assign(n, Vec4{});
    newUV1sFixed.assign(n, Vec2{});
}

void SingleMeshGenerator::addTriangle(Vec3 v1, Vec3 v2, Vec3 v3, Vec3 n1, Vec3 n2, Vec3 n3, Color c1, Color c2, Color c3, Vec3 t1,
                                      Vec3 t2, Vec3 t3, Vec2 uv1, Vec2 uv2, Vec2 uv3) {
    // Tested before the add, and the lists grow by threes: 64998 vertices still accept a triangle,
    // 65001 do not. That top value stays below kMaxVerticesWritten.
    if (static_cast<int>(newVertices.size()) > kMaxVerticesAdded) {
        Platform::Log::Error("[SingleMeshGen] addTriangle but newVertices.Count exceeding max number allowed!");
        return;
    }
    const uint32_t first = static_cast<uint32_t>(idxTriangleCurrent);
    if (_usePredictedNbTriangles) {
        // The last of the three slots must exist. With 2 predicted triangles there are 6 slots:
        // index 3 passes (5 < 6), index 6 is refused (8 >= 6) and does not advance.
        if (idxTriangleCurrent + 2 >= 3 * _nbPredictedTriangles) {
            Platform::Log::Error("[SingleMeshGen] WRONG PREDICTION Predicted " + std::to_string(_nbPredictedTriangles) +
                                 " and idxTri: " + std::to_string(idxTriangleCurrent) + " me: " + ToString());
            return;
        }
        const size_t i = first;
        newVerticesFixed[i] = v1, newVerticesFixed[i + 1] = v2, newVerticesFixed[i + 2] = v3;
        newNormalsFixed[i] = n1, newNormalsFixed[i + 1] = n2, newNormalsFixed[i + 2] = n3;
        newTangentsFixed[i] = Tangent(t1), newTangentsFixed[i + 1] = Tangent(t2), newTangentsFixed[i + 2] = Tangent(t3);
        newColorsFixed[i] = Color32::From(c1), newColorsFixed[i + 1] = Color32::From(c2),
        newColorsFixed[i + 2] = Color32::From(c3);
        newUV1sFixed[i] = uv1, newUV1sFixed[i + 1] = uv2, newUV1sFixed[i + 2] = uv3;
        // Indices are absolute: the triangle starting at vertex 3 gets 3, 4, 5 with the present
        // winding order. Changing windingOrder flips faces without moving any vertex data.
        for (size_t k = 0; k < 3; ++k) newTrianglesFixed[i + k] = first + static_cast<uint32_t>(windingOrder[k]);
    } else {
        newVertices.insert(newVertices.end(), {v1, v2, v3});
        newNormals.insert(newNormals.end(), {n1, n2, n3});
        newTangents.insert(newTangents.end(), {Tangent(t1), Tangent(t2), Tangent(t3)});
        newColors.insert(newColors.end(), {Color32::From(c1), Color32::From(c2), Color32::From(c3)});
        newUV1s.insert(newUV1s.end(), {uv1, uv2, uv3});
        for (int k : windingOrder) newTriangles.push_back(first + static_cast<uint32_t>(k));
    }
    idxTriangleCurrent += 3;
}

void SingleMeshGenerator::addTriangle(Vec3 v1, Vec3 v2, Vec3 v3, Vec3 normal, Color c, Vec3 tangent, Vec2 uv1, Vec2 uv2,
                                      Vec2 uv3) {
    // One normal for all three corners gives the face flat shading.
    addTriangle(v1, v2, v3, normal, normal, normal, c, c, c, tangent, tangent, tangent, uv1, uv2, uv3);
}

void SingleMeshGenerator::addTriangle(Vec3 v1, Vec3 v2, Vec3 v3, Vec3 normal, Color c1, Color c2, Color c3, Vec3 t, Vec2 uv1,
                                      Vec2 uv2, Vec2 uv3) {
    addTriangle(v1, v2, v3, normal, normal, normal, c1, c2, c3, t, t, t, uv1, uv2, uv3);
}

void SingleMeshGenerator::addTriangle(const VertexInfo& v1, const VertexInfo& v2, const VertexInfo& v3) {
    addTriangle(v1.position, v2.position, v3.position, v1.normal, v2.normal, v3.normal, v1.color, v2.color, v3.color, v1.tangent,
                v2.tangent, v3.tangent, v1.uv, v2.uv, v3.uv);
}

// The corners on the v1-v3 diagonal are stored twice, so a quad costs 6 vertices and counts as 2
// triangles in a prediction.
void SingleMeshGenerator::addQuad(const VertexInfo& v1, const VertexInfo& v2, const VertexInfo& v3, const VertexInfo& v4) {
    addTriangle(v1, v2, v3);
    addTriangle(v1, v3, v4);
}

// The corners are taken by value, so the overrides never reach the caller's vertices. The offset
// goes to v1 and v4 alone, which lets a side quad shift one edge of its texture.
void SingleMeshGenerator::addQuadWithOverride(VertexInfo v1, VertexInfo v2, VertexInfo v3, VertexInfo v4, Vec3 n_, Vec3 t_,
                                              Vec2 uvOffset) {
    for (VertexInfo* v : {&v1, &v2, &v3, &v4}) {
        v->normal = n_;
        v->tangent = t_;
    }
    v1.uv += uvOffset;
    v4.uv += uvOffset;
    addQuad(v1, v2, v3, v4);
}

// Emits 6 quads, so a prediction must allow 12 triangles per box. The normals are fixed world
// axes, which expects the corners in the order back left, forward left, forward right, back right.
void SingleMeshGenerator::addQuadWithDepth(const VertexInfo& v1, const VertexInfo& v2, const VertexInfo& v3, const VertexInfo& v4,
                                           float depth, Vec2 uvDist) {
    auto below = [depth](VertexInfo v) {
        v.position -= Vec3{0, depth, 0};
        return v;
    };
    const VertexInfo d1 = below(v1), d2 = below(v2), d3 = below(v3), d4 = below(v4);
    // Depth expressed in texture units: depth 0.5 with uvDist.x 2 gives 0.25. uvDist.x must not be
    // 0.
    const float s = depth / uvDist.x;
    const Vec3 up = Vec3::Up(), down = -Vec3::Up(), right = Vec3::Right(), left = -Vec3::Right();
    const Vec3 forward = Vec3::Forward(), back = -Vec3::Forward();
    addQuadWithOverride(v1, v2, v3, v4, up, right, {});
    // The lowered corners are passed as v1 and v4, so the offset lands on the bottom edge while
    // the top edge keeps the texture coordinates of the top face.
    addQuadWithOverride(d1, v1, v4, d4, back, right, {-s, 0});
    addQuadWithOverride(d3, v3, v2, d2, forward, left, {s, 0});
    addQuadWithOverride(d2, v2, v1, d1, left, back, {});
    addQuadWithOverride(d4, v4, v3, d3, right, forward, {});
    // Listed in reverse, which turns the winding round so that the bottom faces down.
    addQuadWithOverride(d4, d3, d2, d1, down, left, {});
}

// Works in two passes, because the texture repeat count needs the total length before the first
// triangle is added. Each segment adds 2 triangles.
void SingleMeshGenerator::DrawLine(std::vector<LineElement>& allLineElements, float uvScale_) {
    if (allLineElements.empty()) return;
    float length = 0;
    for (size_t i = 0; i < allLineElements.size(); ++i) {
        LineElement& e = allLineElements[i];
        const Vec3 d = e.p2 - e.p1;
        e.dir = d.Normalized();
        // Horizontal and at right angles to the segment: direction (1, 0, 0), up (0, 1, 0) and
        // size 2 give (0, 0, 1). The steeper the segment, the narrower the ribbon, down to no
        // width for a vertical one.
        const Vec3 half = Vec3::Cross(e.dir, Vec3::Up()) * (0.5f * e.size);
        if (i == 0) {
            e.p1Left = e.p1 - half;
            e.p1Right = e.p1 + half;
        } else {
            // Consecutive pieces share their joint.
            e.p1Left = allLineElements[i - 1].p2Left;
            e.p1Right = allLineElements[i - 1].p2Right;
        }
        e.p2Right = e.p2 + half;
        e.p2Left = e.p2 - half;
        length += d.Length();
    }
    // A whole number of repeats, at least one, makes the texture end on a tile border: length 7 at
    // scale 0.5 is 3.5, so 3 repeats.
    const float repeats = std::max(1.0f, std::floor(length * uvScale_));
    const auto n = static_cast<float>(allLineElements.size());
    for (size_t b = 0; b < allLineElements.size(); ++b) {
        const LineElement& e = allLineElements[b];
        // Texture progress follows the segment's index, not its length: with 4 segments and 3
        // repeats, segment 1 runs from 0.75 to 1.5.
        const float vb = static_cast<float>(b) / n * repeats;
        const float vb1 = static_cast<float>(b + 1) / n * repeats;
        addTriangle(e.p1Left, e.p1Right, e.p2Left, Vec3::Up(), e.c, e.dir, {0, vb}, {1, vb}, {0, vb1});
        addTriangle(e.p1Right, e.p2Right, e.p2Left, Vec3::Up(), e.c, e.dir, {1, vb}, {1, vb1}, {0, vb1});
    }
}

bool SingleMeshGenerator::ListsFitTheMesh() const {
    const int count = static_cast<int>(newVertices.size());
    if (count > kMaxVerticesWritten) {
        Platform::Log::Error("[SingleMeshGenerator] mesh too big #Vertices: " + std::to_string(count) + " me: " + ToString());
        return false;
    }
    // The first build may have any size up to the limit. Later builds must match its vertex count
    // until Clear drops the mesh.
    if (!mesh) return true;
    if (mesh->VertexCount() != count) {
        Platform::Log::Error("[SingleMeshGenerator] mesh PROBLEM #Vertices: " + std::to_string(count) +
                             " mesh.vertices.Length: " + std::to_string(mesh->VertexCount()) + " me: " + ToString());
        return false;
    }
    // Colours are only compared when this build writes them: a mesh built without vertex colours
    // has none, and would otherwise never be rewritten.
    if (_isUsingVertexColor && mesh->Colors().size() != newColors.size()) {
        Platform::Log::Error("[SingleMeshGenerator] colors PROBLEM #newColors: " + std::to_string(newColors.size()) +
                             " mesh.colors32.Length: " + std::to_string(mesh->Colors().size()) + " me: " + ToString());
        return false;
    }
    return true;
}

// Shadow, sorting, layer and static settings are applied here alone, so their setters must be
// called before the FinalizeMesh that creates the object.
void SingleMeshGenerator::CreateObjMesh(Platform::Transform* tsfmParent) {
    Platform::SceneObject& o = Platform::SceneObject::Create(nameMesh, tsfmParent);
    o.Tf().SetLocalPosition({});
    mesh = std::make_shared<Platform::Mesh>(nameMesh);
    auto& r = o.AddComponent<Platform::MeshRenderer>(mesh, matToUse);
    r.SetShadowCasting(_castShadowMode);
    r.SetReceiveShadows(_receiveShadow);
    r.SetSortingOrder(_sortingOrder);
    r.SetAllowOcclusionWhenDynamic(false);
    o.SetStatic(_isStatic);
    o.SetLayer(_layer);
    objMesh = &o;
    meshRenderer = &r;
}

void SingleMeshGenerator::FinalizeMesh(Platform::Transform* tsfmParent, bool isStatic) {
    // With nothing to write, an existing mesh keeps its previous content. Fixed mode looks at the
    // announced count, not at how many triangles were added.
    if (_usePredictedNbTriangles ? _nbPredictedTriangles == 0 : newVertices.empty()) return;
    if (!_usePredictedNbTriangles && !ListsFitTheMesh()) return;
    _isStatic = isStatic;
    if (!objMesh) CreateObjMesh(tsfmParent);
    // Setting the positions recomputes the bounds.
    if (_usePredictedNbTriangles) WriteFixed();
    else WriteLists();
    // The next build numbers its vertices from 0 again, matching the emptied lists or the start of
    // the fixed arrays.
    idxTriangleCurrent = 0;
}

void SingleMeshGenerator::WriteFixed() {
    // Written whole: entries this build did not reach keep what they held.
    mesh->SetPositions(newVerticesFixed);
    // Passed without std::move, as in the other calls here: the next build writes into these same
    // arrays.
    mesh->SetIndices(newTrianglesFixed);
    if (_isUsingVertexColor) {
        std::vector<Color> colors(newColorsFixed.size());
        std::transform(newColorsFixed.begin(), newColorsFixed.end(), colors.begin(), [](Color32 c) { return c.ToColor(); });
        mesh->SetColors(std::move(colors));
    }
    mesh->SetNormals(newNormalsFixed);
    mesh->SetTangents(newTangentsFixed);
    mesh->SetUvs(newUV1sFixed);
}

void SingleMeshGenerator::WriteLists() {
    // The lists are emptied after the write, so the mesh takes them over.
    mesh->SetPositions(std::move(newVertices));
    mesh->SetIndices(std::move(newTriangles));
    // Colours are gathered in every build but reach the mesh only with this flag set.
    if (_isUsingVertexColor) {
        std::vector<Color> colors(newColors.size());
        std::transform(newColors.begin(), newColors.end(), colors.begin(), [](Color32 c) { return c.ToColor(); });
        mesh->SetColors(std::move(colors));
    }
    mesh->SetNormals(std::move(newNormals));
    mesh->SetTangents(std::move(newTangents));
    mesh->SetUvs(std::move(newUV1s));
    // A moved-from vector has no guaranteed content, and newColors was not moved at all. Emptying
    // them explicitly keeps old vertices out of the next build and makes the empty test in
    // FinalizeMesh reliable.
    Release(newVertices);
    Release(newNormals);
    Release(newTriangles);
    Release(newColors);
    Release(newTangents);
    Release(newUV1s);
}

// Changes the live renderer and leaves matToUse alone, so an object created later starts with
// matToUse again.
void SingleMeshGenerator::SwitchToMaterial(std::shared_ptr<Platform::Material> matNew) {
    if (Platform::MeshRenderer* r = meshRenderer.Get()) r->SetSharedMaterial(std::move(matNew));
}

void SingleMeshGenerator::ClearObjMesh() {
    // The renderer goes with its object, at the end of the frame.
    if (Platform::SceneObject* o = objMesh.Get()) Platform::Destroy(*o);
    // The handles are dropped at once, so a FinalizeMesh later in the same frame builds a new
    // object instead of using the one about to go.
    mesh.reset();
    meshRenderer.Reset();
    objMesh.Reset();
}

// Fixed mode, its predicted count and its arrays stay in place; filling restarts at their first
// slot.
void SingleMeshGenerator::Clear() {
    for (auto* v : {&newVertices, &newNormals}) v->clear();
    newTriangles.clear();
    newColors.clear();
    newTangents.clear();
    newUV1s.clear();
    idxTriangleCurrent = 0;
    ClearObjMesh();
}

void SingleMeshGenerator::ToggleVisibility(bool isVisible) {
    if (Platform::SceneObject* o = objMesh.Get()) o->SetActive(isVisible);
}

}  // namespace Core
