/*
 * Collects collider triangles and links from the scene, has them built into a navigation mesh, and
 * answers point and path queries on the result. Both the immediate and the worker build end in
 * Install, which swaps in the new data or removes the old on failure. Gathering and installing
 * stay on the calling thread; only RunBuild goes to the worker. At most one job exists at a time,
 * since every start drops the one before.
 */
#include "platform/navigation/NavSurface.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/navigation/detail/NavBuildJob.h"
#include "platform/navigation/detail/NavMeshData.h"
#include "platform/navigation/detail/NavWorld.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {
// Level meshes are often single-sided with either winding: their triangles count from whichever
// side faces up.
void FaceUp(const std::vector<Vec3>& v, std::vector<int>& idx, size_t first) {
    // Starts at `first`, so triangles gathered from earlier colliders keep their winding.
    for (size_t t = first; t + 2 < idx.size(); t += 3) {
        const Vec3 a = v[static_cast<size_t>(idx[t])], b = v[static_cast<size_t>(idx[t + 1])],
                   c = v[static_cast<size_t>(idx[t + 2])];
        // For a (0,0,0), b (1,0,0), c (0,0,1) the cross product has y = -1, so b and c trade
        // places and the triangle faces up.
        if (Vec3::Cross(b - a, c - a).y < 0) std::swap(idx[t + 1], idx[t + 2]);
    }
}
}  // namespace

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

NavDetail::NavBuildInput NavSurface::GatherInput() {
    NavDetail::NavBuildInput in;
    in.settings = _settings;
    std::vector<Collider*> colliders;
    if (_collect == Collect::Children) Object().CollectInChildren<Collider>(false, colliders);
    else colliders = Engine::Current().FindAll<Collider>();
    for (Collider* c : colliders) {
        if (!c->IsActiveAndEnabled() || c->IsTrigger()) continue;
        const int layer = c->Layer();
        // Each layer is one bit: a mask of 0x9 takes layers 0 and 3.
        if (!((_layerMask >> layer) & 1u)) continue;
        const size_t first = in.indices.size();
        c->AppendWorldTriangles(in.vertices, in.indices);
        // Only mesh shapes are turned. Other shapes keep their winding, or the underside of a box
        // would count as floor.
        if (c->LocalShape().kind == ShapeKind::Mesh) FaceUp(in.vertices, in.indices, first);
    }
    if (NavigationServer* server = NavigationServer::Current()) in.links = server->World().LinkSpecs(_settings.agentRadius, true);
    return in;
}

bool NavSurface::Install(NavDetail::NavBuildResult result) {
    if (!result.data) {
        Log::Error("[NavSurface] cannot build the navigation mesh of " + Path() + ": " + result.error);
        // A failed build also takes away the previous mesh, so agents do not go on walking
        // outdated geometry.
        RemoveData();
        return false;
    }
    // This frees the previous mesh, so an active surface must tell the world right after, before
    // anything there uses the old one.
    _data = std::move(result.data);
    NavigationServer* server = NavigationServer::Current();
    if (server && IsActiveAndEnabled()) server->World().SurfaceBuilt(*this);
    return true;
}

bool NavSurface::BuildNavMesh() {
    DropBuild();
    return Install(NavDetail::RunBuild(GatherInput()));
}

void NavSurface::BuildNavMeshAsync() {
    DropBuild();
    auto job = std::make_unique<NavDetail::NavBuildJob>();
    job->framesLeft = kBuildFrames;
    // The capture runs GatherInput here, on the calling thread, before the worker starts; the
    // scene is never read from the worker.
    job->result = std::async(std::launch::async, [in = GatherInput()] { return NavDetail::RunBuild(in); });
    _job = std::move(job);
}

void NavSurface::TickBuild() {
    // Counting from 15, the first fourteen calls leave 14 down to 1 and return; the fifteenth
    // reaches 0 and takes the result.
    if (!_job || --_job->framesLeft > 0) return;
    // Waits only when the worker is later than the frames it was given.
    NavDetail::NavBuildResult result = _job->result.get();
    // The job goes before Install, which on failure calls RemoveData and through it DropBuild;
    // IsBuilding is then already false when the world hears of the mesh.
    _job.reset();
    Install(std::move(result));
}

void NavSurface::DropBuild() {
    // The worker reads only its own copy of the input: letting it end is all that dropping takes.
    if (_job && _job->result.valid()) _job->result.wait();
    _job.reset();
}

void NavSurface::RemoveData() {
    DropBuild();
    if (!_data) return;
    // The world is told while the data still exists, so it can let go of the mesh before the reset
    // frees it.
    if (NavigationServer* server = NavigationServer::Current()) server->World().SurfaceCleared(*this);
    _data.reset();
}

int NavSurface::PolygonCount() const { return _data ? _data->poly->npolys : 0; }

Bounds NavSurface::MeshBounds() const {
    if (!_data) return {};
    const float* a = _data->poly->bmin;
    const float* b = _data->poly->bmax;
    return {{a[0], a[1], a[2]}, {b[0], b[1], b[2]}};
}

bool NavSurface::SamplePosition(Vec3 position, float maxDistance, Vec3& result) const {
    if (!_data) return false;
    const float p[3] = {position.x, position.y, position.z};
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(_data->query->findNearestPoly(p, ext, &_data->filter, &ref, nearest)) || !ref) return false;
    Vec3 n{nearest[0], nearest[1], nearest[2]};
    // The search covers a box, whose corners lie farther out than its half size: with maxDistance
    // 1 a point offset by (1,1,1) is inside the box but 1.73 away.
    if (Vec3::Distance(n, position) > maxDistance) return false;
    result = n;
    return true;
}

bool NavSurface::CalculatePath(Vec3 from, Vec3 to, std::vector<Vec3>& corners, bool crossLinks) const {
    corners.clear();
    if (!_data) return false;
    constexpr int kMaxPolys = 256;
    // Half sizes of the search box: an end may be 2 units off the mesh sideways and 4 up or down.
    constexpr float kExtents[3] = {2, 4, 2};
    const float start[3] = {from.x, from.y, from.z};
    const float end[3] = {to.x, to.y, to.z};
    dtPolyRef startRef = 0, endRef = 0;
    float startOn[3], endOn[3];
    dtNavMeshQuery& q = *_data->query;
    // A copy, so that shutting out links for this one query does not change the filter the surface
    // keeps.
    dtQueryFilter filter = _data->filter;
    if (!crossLinks) filter.setExcludeFlags(static_cast<unsigned short>(filter.getExcludeFlags() | NavDetail::kLinkFlag));
    if (dtStatusFailed(q.findNearestPoly(start, kExtents, &filter, &startRef, startOn)) || !startRef) return false;
    if (dtStatusFailed(q.findNearestPoly(end, kExtents, &filter, &endRef, endOn)) || !endRef) return false;
    dtPolyRef polys[kMaxPolys];
    int polyCount = 0;
    if (dtStatusFailed(q.findPath(startRef, endRef, startOn, endOn, &filter, polys, &polyCount, kMaxPolys)) || polyCount == 0)
        return false;
    // A partial walk ends on the last polygon reached, not at the goal.
    float goal[3] = {endOn[0], endOn[1], endOn[2]};
    // A route longer than kMaxPolys is cut off too and ends short in the same way. Both cases
    // still return true, so a caller that must reach `to` has to compare the last corner.
    if (polys[polyCount - 1] != endRef) q.closestPointOnPoly(polys[polyCount - 1], endOn, goal, nullptr);
    float straight[kMaxPolys * 3];
    int straightCount = 0;
    if (dtStatusFailed(
            q.findStraightPath(startOn, goal, polys, polyCount, straight, nullptr, nullptr, &straightCount, kMaxPolys)))
        return false;
    corners.reserve(static_cast<size_t>(straightCount));
    for (int i = 0; i < straightCount; ++i) corners.push_back({straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]});
    return !corners.empty();
}

void NavSurface::OnActivate() {
    if (NavigationServer* server = NavigationServer::Current()) server->World().AddSurface(*this);
}

void NavSurface::OnDeactivate() {
    if (NavigationServer* server = NavigationServer::Current()) server->World().RemoveSurface(*this);
}

void NavSurface::OnDestroyed() {
    DropBuild();
    _data.reset();
}

}  // namespace Platform
