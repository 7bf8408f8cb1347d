#pragma once
// Builds one procedural mesh from triangles, quads, boxes and flat ribbons, and owns the scene
// object that shows it. Vertices are never shared: each triangle brings three of its own, so
// every face keeps its own normals, colours and texture coordinates.
//
// Geometry gathers in growable lists, or, once the caller announces the triangle count, in fixed
// arrays of that size; FinalizeMesh writes it into the mesh in one go.
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/math/Vec.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "utils/LineElement.h"
#include "utils/VertexInfo.h"

namespace Core {

class SingleMeshGenerator {
public:
    // Over these the 16-bit index meshes of phones run out; the limits stay for their sake.
    static constexpr int kMaxVerticesAdded = 65000;
    static constexpr int kMaxPredictedTriangles = 65000;
    static constexpr int kMaxVerticesWritten = 65010;
    static constexpr int windingOrder[3] = {0, 1, 2};

    SingleMeshGenerator(std::string nameMesh_, std::shared_ptr<Platform::Material> matToUse_, int sortingOrder);
    ~SingleMeshGenerator();
    SingleMeshGenerator(const SingleMeshGenerator&) = delete;
    SingleMeshGenerator& operator=(const SingleMeshGenerator&) = delete;

    // Fixed-array mode for good, with room for `nbTrianglesPredicted_` triangles (at most 65000).
    void SetupWithPredictedTriangles(int nbTrianglesPredicted_);

    void addTriangle(Platform::Vec3 v1, Platform::Vec3 v2, Platform::Vec3 v3, Platform::Vec3 n1, Platform::Vec3 n2,
                     Platform::Vec3 n3, Platform::Color c1, Platform::Color c2, Platform::Color c3, Platform::Vec3 t1,
                     Platform::Vec3 t2, Platform::Vec3 t3, Platform::Vec2 uv1, Platform::Vec2 uv2, Platform::Vec2 uv3);
    void addTriangle(Platform::Vec3 v1, Platform::Vec3 v2, Platform::Vec3 v3, Platform::Vec3 normal, Platform::Color c,
                     Platform::Vec3 tangent, Platform::Vec2 uv1, Platform::Vec2 uv2, Platform::Vec2 uv3);
    void addTriangle(Platform::Vec3 v1, Platform::Vec3 v2, Platform::Vec3 v3, Platform::Vec3 normal, Platform::Color c1,
                     Platform::Color c2, Platform::Color c3, Platform::Vec3 t, Platform::Vec2 uv1, Platform::Vec2 uv2,
                     Platform::Vec2 uv3);
    void addTriangle(const VertexInfo& v1, const VertexInfo& v2, const VertexInfo& v3);
    // (v1, v2, v3) then (v1, v3, v4).
    void addQuad(const VertexInfo& v1, const VertexInfo& v2, const VertexInfo& v3, const VertexInfo& v4);
    // The top quad and a box `depth` deep below it: its four sides and its bottom. Side texture
    // coordinates run on by depth / uvDist.x.
    void addQuadWithDepth(const VertexInfo& v1, const VertexInfo& v2, const VertexInfo& v3, const VertexInfo& v4, float depth,
                          Platform::Vec2 uvDist);
    // A flat ribbon across the world up axis along the chain of segments; fills in their corners.
    void DrawLine(std::vector<LineElement>& allLineElements, float uvScale_);

    // Writes what was gathered into the mesh, creating the object that shows it under
    // `tsfmParent` on first use.
    void FinalizeMesh(Platform::Transform* tsfmParent, bool isStatic);
    void SwitchToMaterial(std::shared_ptr<Platform::Material> matNew);
    // Drops everything, the object included.
    void Clear();
    void ToggleVisibility(bool isVisible);
    std::string ToString() const;

    Platform::SceneObject* ObjMesh() const { return objMesh.Get(); }
    const std::shared_ptr<Platform::Mesh>& GetMesh() const { return mesh; }
    Platform::MeshRenderer* GetMeshRenderer() const { return meshRenderer.Get(); }
    bool ReceiveShadow() const { return _receiveShadow; }
    void SetReceiveShadow(bool receive) { _receiveShadow = receive; }
    Platform::ShadowCastingMode CastShadowMode() const { return _castShadowMode; }
    void SetCastShadowMode(Platform::ShadowCastingMode mode) { _castShadowMode = mode; }
    bool IsUsingVertexColor() const { return _isUsingVertexColor; }
    void SetIsUsingVertexColor(bool use) { _isUsingVertexColor = use; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    // The next vertex's index: three per triangle added since the last write.
    int IdxTriangleCurrent() const { return idxTriangleCurrent; }
    bool UsesPredictedTriangles() const { return _usePredictedNbTriangles; }

    std::string nameMesh;
    std::shared_ptr<Platform::Material> matToUse;

private:
    void addQuadWithOverride(VertexInfo v1, VertexInfo v2, VertexInfo v3, VertexInfo v4, Platform::Vec3 n_, Platform::Vec3 t_,
                             Platform::Vec2 uvOffset);
    void ClearObjMesh();
    // False (after its error line) when the write must not happen.
    bool ListsFitTheMesh() const;
    void CreateObjMesh(Platform::Transform* tsfmParent);
    void WriteFixed();
    void WriteLists();

    int _sortingOrder = 0;
    Platform::Ref<Platform::SceneObject> objMesh;
    bool _isStatic = false;
    std::shared_ptr<Platform::Mesh> mesh;
    Platform::Ref<Platform::MeshRenderer> meshRenderer;
    bool _receiveShadow = false;
    Platform::ShadowCastingMode _castShadowMode = Platform::ShadowCastingMode::Off;
    bool _isUsingVertexColor = false;
    int _layer = 0;

    std::vector<Platform::Vec3> newVertices, newNormals;
    std::vector<uint32_t> newTriangles;
    std::vector<Platform::Color32> newColors;
    std::vector<Platform::Vec4> newTangents;
    std::vector<Platform::Vec2> newUV1s;
    int idxTriangleCurrent = 0;

    bool _usePredictedNbTriangles = false;
    int _nbPredictedTriangles = 0;
    std::vector<Platform::Vec3> newVerticesFixed;
    std::vector<uint32_t> newTrianglesFixed;
    std::vector<Platform::Color32> newColorsFixed;
    std::vector<Platform::Vec3> newNormalsFixed;
    std::vector<Platform::Vec4> newTangentsFixed;
    std::vector<Platform::Vec2> newUV1sFixed;
};

}  // namespace Core
