#pragma once
// A built navigation mesh: the Recast polygon mesh (kept so that links can be re-attached without
// voxelizing again) and the Detour mesh and query made from it.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/navigation/NavBuildSettings.h"

namespace Platform::NavDetail {

// Polygon flags: every walkable polygon has the walk flag; links have the link flag as well, so a
// query can leave them out.
constexpr unsigned short kWalkFlag = 1;
constexpr unsigned short kLinkFlag = 2;

struct LinkSpec {
    Vec3 start, end;
    float radius;
    bool bidirectional;
};

struct RcPolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct RcDetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
struct DtNavMeshDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct DtQueryDeleter {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

struct NavMeshData {
    NavBuildSettings settings;
    std::unique_ptr<rcPolyMesh, RcPolyMeshDeleter> poly;
    std::unique_ptr<rcPolyMeshDetail, RcDetailDeleter> detail;
    std::unique_ptr<dtNavMesh, DtNavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, DtQueryDeleter> query;
    dtQueryFilter filter;
    int linkCount = 0;
};

// Voxelizes the triangles and builds the polygon mesh; the error names what failed.
std::unique_ptr<NavMeshData> BuildPolyMesh(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                                           const NavBuildSettings& settings, std::string& error);
// (Re)creates the Detour mesh and query from the polygon mesh, with these links.
bool CreateDetourMesh(NavMeshData& data, const std::vector<LinkSpec>& links, std::string& error);

}  // namespace Platform::NavDetail
