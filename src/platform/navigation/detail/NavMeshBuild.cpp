/*
 * Makes navigation data in two stages: Recast voxelizes triangles into a polygon mesh with height
 * detail, then Detour packs that mesh and the links into a searchable tile with a query. RunBuild
 * chains the stages and hands back either complete data or an error. Each stage stops at its first
 * failure with a message, and temporary Recast objects are released on the way out.
 */
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>

#include "platform/navigation/detail/NavBuildJob.h"
#include "platform/navigation/detail/NavMeshData.h"

namespace Platform::NavDetail {
namespace {

// Frees a Recast object on every way out of the build, early returns included. It must not be
// copied, or both copies would free the same pointer.
template <class T, void (*Free)(T*)>
struct Owned {
    T* p;
    ~Owned() { Free(p); }
};

}  // namespace

std::unique_ptr<NavMeshData> BuildPolyMesh(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                                           const NavBuildSettings& s, std::string& error) {
    if (vertices.empty() || indices.size() < 3) {
        error = "no walkable geometry";
        return nullptr;
    }
    auto data = std::make_unique<NavMeshData>();
    data->settings = s;
    // A radius of 0.5 gives cells of about 0.167 and a cell height of about 0.083. The lower
    // limits keep a tiny radius from blowing up the grid.
    const float cs = s.cellSize > 0 ? s.cellSize : std::max(0.02f, s.agentRadius / 3.0f);
    const float ch = s.cellHeight > 0 ? s.cellHeight : std::max(0.01f, cs * 0.5f);
    // The sizes actually used are stored, so the data's settings do not keep the 0 that means
    // automatic.
    data->settings.cellSize = cs;
    data->settings.cellHeight = ch;

    std::vector<float> verts;
    verts.reserve(vertices.size() * 3);
    for (Vec3 v : vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    const int nverts = static_cast<int>(vertices.size());
    const int ntris = static_cast<int>(indices.size() / 3);

    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Recast counts in whole cells. Height and radius round up and climb rounds down, so the mesh
    // never promises more than the agent can do: a step of 0.4 at cell height 0.083 is 4.8, hence
    // 4 cells, and a radius of 0.5 at cell size 0.2 is 2.5, hence 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.stepHeight / ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cs);
    cfg.maxSimplificationError = 1.3f;
    // Square units become cells: 2.0 at a cell size of 0.167 is about 72 cells. The merge limit
    // below is in cells already, so its real area changes with the cell size.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cs * cs));
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cs * 6;
    cfg.detailSampleMaxError = ch;
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Owned<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
    if (!solid.p || !rcCreateHeightfield(&ctx, *solid.p, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "could not allocate the voxel field";
        return nullptr;
    }
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
    // Only triangles facing up within the slope limit are marked, which is why winding matters.
    // The rest keep area 0 and are still rasterized, so walls block the way.
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, indices.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, indices.data(), areas.data(), ntris, *solid.p, cfg.walkableClimb)) {
        error = "could not rasterize the geometry";
        return nullptr;
    }
    // The order matters: the low obstacle filter can make spans walkable again, so running it
    // after the ledge filter would undo that one's work.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid.p);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid.p);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf{rcAllocCompactHeightfield()};
    // Erosion pulls the walkable area back from walls and edges by the agent radius, so later
    // stages can treat the agent as a point.
    if (!chf.p || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p, *chf.p) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf.p)) {
        error = "could not build the compact voxel field";
        return nullptr;
    }
    // Monotone partitioning: several times faster than watershed regions, and levels are made of
    // boxes and ramps, where its long thin polygons do not hurt paths.
    if (!rcBuildRegionsMonotone(&ctx, *chf.p, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "could not partition the walkable area";
        return nullptr;
    }
    Owned<rcContourSet, rcFreeContourSet> cset{rcAllocContourSet()};
    if (!cset.p || !rcBuildContours(&ctx, *chf.p, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset.p)) {
        error = "could not trace the region contours";
        return nullptr;
    }
    data->poly.reset(rcAllocPolyMesh());
    if (!data->poly || !rcBuildPolyMesh(&ctx, *cset.p, cfg.maxVertsPerPoly, *data->poly)) {
        error = "could not build the polygon mesh";
        return nullptr;
    }
    data->detail.reset(rcAllocPolyMeshDetail());
    if (!data->detail ||
        !rcBuildPolyMeshDetail(&ctx, *data->poly, *chf.p, cfg.detailSampleDist, cfg.detailSampleMaxError, *data->detail)) {
        error = "could not build the detail mesh";
        return nullptr;
    }
    if (data->poly->npolys == 0) {
        error = "no walkable polygon (slopes, step height or agent size leave nothing)";
        return nullptr;
    }
    for (int i = 0; i < data->poly->npolys; ++i) {
        // Walkable ground moves to area 0, the same area the links get. The flag is needed as
        // well: Detour's filter rejects a polygon with no flags set.
        if (data->poly->areas[i] == RC_WALKABLE_AREA) data->poly->areas[i] = 0;
        data->poly->flags[i] = kWalkFlag;
    }
    return data;
}

bool CreateDetourMesh(NavMeshData& data, const std::vector<LinkSpec>& links, std::string& error) {
    const rcPolyMesh& pm = *data.poly;
    const rcPolyMeshDetail& dm = *data.detail;
    std::vector<float> linkVerts;
    std::vector<float> linkRad;
    std::vector<unsigned char> linkDir, linkAreas;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned int> linkIds;
    for (const LinkSpec& l : links) {
        // Entry i of every array describes link i; here that is six floats, start then end.
        linkVerts.insert(linkVerts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
        linkRad.push_back(l.radius);
        // Zero lets agents cross from start to end only.
        linkDir.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        linkAreas.push_back(0);
        linkFlags.push_back(kWalkFlag | kLinkFlag);
        // The size is read before the push, so the ids run 0, 1, 2 in the order of `links`.
        linkIds.push_back(static_cast<unsigned int>(linkIds.size()));
    }
    dtNavMeshCreateParams p{};
    // The parameters only borrow these arrays, which must live until dtCreateNavMeshData has
    // packed them into its own block.
    p.verts = pm.verts;
    p.vertCount = pm.nverts;
    p.polys = pm.polys;
    p.polyAreas = pm.areas;
    p.polyFlags = pm.flags;
    p.polyCount = pm.npolys;
    p.nvp = pm.nvp;
    p.detailMeshes = dm.meshes;
    p.detailVerts = dm.verts;
    p.detailVertsCount = dm.nverts;
    p.detailTris = dm.tris;
    p.detailTriCount = dm.ntris;
    p.offMeshConVerts = linkVerts.data();
    p.offMeshConRad = linkRad.data();
    p.offMeshConDir = linkDir.data();
    p.offMeshConAreas = linkAreas.data();
    p.offMeshConFlags = linkFlags.data();
    p.offMeshConUserID = linkIds.data();
    p.offMeshConCount = static_cast<int>(links.size());
    // World units here, unlike the cell counts given to Recast.
    p.walkableHeight = data.settings.agentHeight;
    p.walkableRadius = data.settings.agentRadius;
    p.walkableClimb = data.settings.stepHeight;
    rcVcopy(p.bmin, pm.bmin);
    rcVcopy(p.bmax, pm.bmax);
    p.cs = pm.cs;
    p.ch = pm.ch;
    p.buildBvTree = true;
    unsigned char* navData = nullptr;
    int navSize = 0;
    if (!dtCreateNavMeshData(&p, &navData, &navSize)) {
        error = "the polygon mesh is too large for one navigation tile";
        return false;
    }
    std::unique_ptr<dtNavMesh, DtNavMeshDeleter> mesh(dtAllocNavMesh());
    // With this flag a mesh that initialized owns navData and frees it. On failure ownership stays
    // here, hence the dtFree.
    if (!mesh || dtStatusFailed(mesh->init(navData, navSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);
        error = "could not initialize the navigation mesh";
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, DtQueryDeleter> query(dtAllocNavMeshQuery());
    // A search may use 4096 nodes; one that needs more ends with a partial route.
    if (!query || dtStatusFailed(query->init(mesh.get(), 4096))) {
        error = "could not initialize the navigation query";
        return false;
    }
    // The crowd refers to the old mesh until it is told; the caller re-binds it at once.
    data.query = std::move(query);
    // Both objects were made in locals, so a failure above leaves the old pair untouched. The
    // query is replaced first because the old one points into the old mesh and must not outlive
    // it.
    data.mesh = std::move(mesh);
    data.linkCount = static_cast<int>(links.size());
    return true;
}

NavBuildResult RunBuild(const NavBuildInput& input) {
    NavBuildResult out;
    out.data = BuildPolyMesh(input.vertices, input.indices, input.settings, out.error);
    // Users of the data read its query without a check, so polygons without a Detour mesh are not
    // handed out.
    if (out.data && !CreateDetourMesh(*out.data, input.links, out.error)) out.data.reset();
    return out;
}

}  // namespace Platform::NavDetail
