#include "platform/navigation/detail/NavWorld.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/log/Log.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavLink.h"
#include "platform/navigation/NavSurface.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

using namespace NavDetail;

namespace {
// How far from the mesh an agent, a destination or a warp may be and still be put on it.
constexpr float kPlaceExtents[3] = {2, 4, 2};
constexpr int kMaxCorners = 32;
constexpr float kCreep = 1.0f;  // a destination moved less than this keeps its path

Vec3 ToVec(const float* p) { return {p[0], p[1], p[2]}; }
}  // namespace

NavWorld::~NavWorld() {
    for (NavAgent* a : agents) {
        a->_crowdIndex = -1;
        a->_registered = false;
    }
}

NavMeshData* NavWorld::Data() const { return active ? active->_data.get() : nullptr; }

// ---- Surfaces and links -------------------------------------------------------------------------

void NavWorld::AddSurface(NavSurface& s) {
    if (std::find(surfaces.begin(), surfaces.end(), &s) == surfaces.end()) surfaces.push_back(&s);
    if (s.HasData() && !active) SurfaceBuilt(s);
}

void NavWorld::RemoveSurface(NavSurface& s) {
    std::erase(surfaces, &s);
    if (active == &s) SurfaceCleared(s);
}

void NavWorld::SurfaceBuilt(NavSurface& s) {
    active = &s;
    linksDirty = false;  // the build took every link as it is now
    Rebind();
}

void NavWorld::SurfaceCleared(NavSurface& s) {
    if (active != &s) return;
    active = nullptr;
    for (auto it = surfaces.rbegin(); it != surfaces.rend(); ++it)
        if (*it != &s && (*it)->HasData()) {
            active = *it;
            break;
        }
    Rebind();
}

void NavWorld::AddLink(NavLink& l) {
    if (std::find(links.begin(), links.end(), &l) == links.end()) links.push_back(&l);
    linksDirty = true;
}

void NavWorld::RemoveLink(NavLink& l) {
    std::erase(links, &l);
    linksDirty = true;
}

std::vector<LinkSpec> NavWorld::LinkSpecs(float agentRadius, bool recapture) const {
    std::vector<LinkSpec> out;
    if (recapture)
        for (NavLink* l : links) l->CaptureEnds();
    for (NavLink* l : links)
        out.push_back({l->_worldStart, l->_worldEnd, std::max(agentRadius, l->_width * 0.5f), l->_bidirectional});
    return out;
}

void NavWorld::ApplyLinks() {
    linksDirty = false;
    for (NavSurface* s : surfaces) {
        if (!s->_data) continue;
        std::string error;
        if (!CreateDetourMesh(*s->_data, LinkSpecs(s->_data->settings.agentRadius), error))
            Log::Error("[NavSurface] cannot attach the links to " + s->Path() + ": " + error);
    }
    Rebind();
}

// ---- Crowd ---------------------------------------------------------------------------------------

void NavWorld::Rebind() {
    for (NavAgent* a : agents) a->_crowdIndex = -1;
    draining.clear();  // a new crowd starts with every slot free
    NavMeshData* data = Data();
    if (!data || !data->mesh) {
        crowd.reset();
        return;
    }
    float radius = 1;
    for (NavAgent* a : agents) radius = std::max(radius, a->_radius);
    crowdCapacity = std::max<int>(64, static_cast<int>(agents.size()) * 2);
    crowdRadius = radius;
    if (!crowd) crowd.reset(dtAllocCrowd());
    if (!crowd || !crowd->init(crowdCapacity, crowdRadius, data->mesh.get())) {
        Log::Error("[Navigation] cannot start the crowd on " + active->Path());
        crowd.reset();
        return;
    }
    // Medium-quality velocity sampling: a tight ring of movers costs a third of the default, and
    // the paths look the same at mower speeds.
    dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 1;
    crowd->setObstacleAvoidanceParams(0, &avoid);
    for (NavAgent* a : agents) {
        if (Place(*a, a->Tf().Position()) && a->_hasDestination) RequestTarget(*a);
    }
}

dtCrowdAgentParams NavWorld::ParamsOf(const NavAgent& a) const {
    dtCrowdAgentParams p{};
    p.radius = a._radius;
    p.height = a._height;
    p.maxAcceleration = a._acceleration;
    p.maxSpeed = a._stopped ? 0.0f : a._speed;
    p.collisionQueryRange = a._radius * 12;
    p.pathOptimizationRange = a._radius * 30;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    if (!a._avoidanceRelaxed) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = 0;
    p.separationWeight = kSeparationWeight;
    p.queryFilterType = 0;
    return p;
}

dtCrowdAgent* NavWorld::AgentOf(const NavAgent& a) const {
    if (!crowd || a._crowdIndex < 0) return nullptr;
    dtCrowdAgent* ag = crowd->getEditableAgent(a._crowdIndex);
    return ag && ag->active ? ag : nullptr;
}

bool NavWorld::Place(NavAgent& a, Vec3 position) {
    Unplace(a);
    NavMeshData* data = Data();
    if (!crowd || !data) return false;
    if (a._radius > crowdRadius || static_cast<int>(agents.size()) > crowdCapacity) {
        Rebind();  // a bigger agent, or more of them, than the crowd was made for
        return a._crowdIndex >= 0;
    }
    const float p[3] = {position.x, position.y, position.z};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(data->query->findNearestPoly(p, kPlaceExtents, &data->filter, &ref, nearest)) || !ref) return false;
    dtCrowdAgentParams params = ParamsOf(a);
    a._crowdIndex = crowd->addAgent(nearest, &params);
    a._paramsDirty = false;
    if (a._crowdIndex < 0) return false;
    a.Tf().SetPosition(ToVec(nearest));
    a._lastWritten = a.Tf().Position();
    return true;
}

void NavWorld::Unplace(NavAgent& a) {
    if (crowd && a._crowdIndex >= 0) {
        // The crowd keeps a slot's link traversal after removal and would hand it to the next
        // agent placed in that slot: a slot on a link is freed only when the traversal is over.
        const dtCrowdAgent* ag = crowd->getAgent(a._crowdIndex);
        if (ag && ag->active && ag->state == DT_CROWDAGENT_STATE_OFFMESH) {
            crowd->resetMoveTarget(a._crowdIndex);
            draining.push_back(a._crowdIndex);
        } else {
            crowd->removeAgent(a._crowdIndex);
        }
    }
    a._crowdIndex = -1;
}

bool NavWorld::RequestTarget(NavAgent& a) {
    NavMeshData* data = Data();
    if (!AgentOf(a) || !data) return false;
    const float p[3] = {a._destination.x, a._destination.y, a._destination.z};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(data->query->findNearestPoly(p, kPlaceExtents, &data->filter, &ref, nearest)) || !ref) {
        crowd->resetMoveTarget(a._crowdIndex);
        return false;
    }
    a._arrived = false;
    if (a._stopped) return true;  // kept for when the agent goes again
    dtCrowdAgent* ag = AgentOf(a);
    // A destination that only crept (movers re-aim every frame) slides the end of the current
    // path along the surface instead of planning a new one.
    const float dx = nearest[0] - ag->targetPos[0], dy = nearest[1] - ag->targetPos[1], dz = nearest[2] - ag->targetPos[2];
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0 && !ag->partial &&
        dx * dx + dy * dy + dz * dz < kCreep * kCreep &&
        ag->corridor.moveTargetPosition(nearest, data->query.get(), &data->filter)) {
        dtVcopy(ag->targetPos, ag->corridor.getTarget());
        ag->targetRef = ag->corridor.getLastPoly();
        return true;
    }
    return crowd->requestMoveTarget(a._crowdIndex, ref, nearest);
}

void NavWorld::AddAgent(NavAgent& a) {
    if (std::find(agents.begin(), agents.end(), &a) == agents.end()) agents.push_back(&a);
    a._registered = true;
    if (Place(a, a.Tf().Position()) && a._hasDestination) RequestTarget(a);
}

void NavWorld::RemoveAgent(NavAgent& a) {
    Unplace(a);
    std::erase(agents, &a);
    a._registered = false;
}

float NavWorld::RemainingDistance(const NavAgent& a) {
    dtCrowdAgent* ag = AgentOf(a);
    NavMeshData* data = Data();
    if (!ag || !data || !a._hasDestination) return 0;
    const Vec3 pos = ToVec(ag->npos);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->corridor.getPathCount() == 0)
        return Vec3::Distance(pos, a._destination);
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    const int n = ag->corridor.findCorners(corners, flags, refs, kMaxCorners, data->query.get(), &data->filter);
    float total = 0;
    Vec3 from = pos;
    for (int i = 0; i < n; ++i) {
        Vec3 c = ToVec(&corners[i * 3]);
        total += Vec3::Distance(from, c);
        from = c;
    }
    if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END)) total += Vec3::Distance(from, ToVec(ag->corridor.getTarget()));
    return total;
}

// Avoidance priority (a lower number is more important): an agent walks through neighbours less
// important than itself, keeps apart from its equals as usual, and steps well aside for a more
// important one, so that the most important of a group reaches a crowded destination first.
void NavWorld::YieldByPriority() {
    std::vector<int> priorityOf(static_cast<size_t>(crowd->getAgentCount()), std::numeric_limits<int>::max());
    for (const NavAgent* a : agents)
        if (a->_crowdIndex >= 0) priorityOf[static_cast<size_t>(a->_crowdIndex)] = a->_avoidancePriority;
    for (const NavAgent* a : agents) {
        dtCrowdAgent* ag = AgentOf(*a);
        if (!ag) continue;
        int mostImportant = std::numeric_limits<int>::max();
        for (int j = 0; j < ag->nneis; ++j)
            mostImportant = std::min(mostImportant, priorityOf[static_cast<size_t>(ag->neis[j].idx)]);
        const int own = a->_avoidancePriority;
        ag->params.separationWeight = mostImportant < own ? kYieldWeight : mostImportant == own ? kSeparationWeight : 0.0f;
    }
}

// Near its destination an agent can find every velocity the avoidance samples blocked (walls of a
// narrow way in, a neighbour at its goal) and stand still for good while it wants to move. After a
// short wait it walks on without the avoidance, still held to the mesh, until its next destination.
void NavWorld::RelaxAvoidanceOfStuckAgents() {
    constexpr float kNearGoal = 1.5f;
    constexpr int kStuckFrames = 20;
    for (NavAgent* a : agents) {
        dtCrowdAgent* ag = AgentOf(*a);
        if (!ag || !a->_hasDestination || a->_arrived || a->_stopped || a->_avoidanceRelaxed) continue;
        const float wanted = ag->dvel[0] * ag->dvel[0] + ag->dvel[2] * ag->dvel[2];
        const float moving = ag->vel[0] * ag->vel[0] + ag->vel[2] * ag->vel[2];
        const bool stuck = wanted > 0.01f && moving < 1e-6f && RemainingDistance(*a) < kNearGoal;
        a->_stuckFrames = stuck ? a->_stuckFrames + 1 : 0;
        if (a->_stuckFrames < kStuckFrames) continue;
        a->_avoidanceRelaxed = true;
        a->_stuckFrames = 0;
        const dtCrowdAgentParams p = ParamsOf(*a);
        crowd->updateAgentParameters(a->_crowdIndex, &p);
    }
}

void NavWorld::Update(float dt) {
    for (NavSurface* s : std::vector<NavSurface*>(surfaces)) s->TickBuild();
    if (linksDirty) ApplyLinks();
    if (!crowd) return;
    for (NavAgent* a : std::vector<NavAgent*>(agents)) {
        if (a->_crowdIndex < 0) {
            // Not on the mesh yet (spawned off it, or before it existed): try where it stands.
            if (Place(*a, a->Tf().Position()) && a->_hasDestination) RequestTarget(*a);
            continue;
        }
        if ((a->Tf().Position() - a->_lastWritten).SqrLength() > 1e-8f) {
            // Moved by someone else: the agent follows, and so does its path.
            if (Place(*a, a->Tf().Position()) && a->_hasDestination) RequestTarget(*a);
            continue;
        }
        if (a->_paramsDirty) {
            dtCrowdAgentParams p = ParamsOf(*a);
            crowd->updateAgentParameters(a->_crowdIndex, &p);
            a->_paramsDirty = false;
        }
        if (a->_hasDestination && !a->_arrived && !a->_stopped && a->_stoppingDistance > 0 &&
            RemainingDistance(*a) <= a->_stoppingDistance) {
            crowd->resetMoveTarget(a->_crowdIndex);
            a->_arrived = true;
        }
    }
    YieldByPriority();
    if (dt > 0) crowd->update(dt, nullptr);
    RelaxAvoidanceOfStuckAgents();
    std::erase_if(draining, [this](int slot) {
        const dtCrowdAgent* ag = crowd->getAgent(slot);
        if (ag && ag->active && ag->state == DT_CROWDAGENT_STATE_OFFMESH) return false;
        crowd->removeAgent(slot);
        return true;
    });
    for (NavAgent* a : agents) {
        dtCrowdAgent* ag = AgentOf(*a);
        if (!ag) continue;
        Transform& tf = a->Tf();
        tf.SetPosition(ToVec(ag->npos));
        a->_lastWritten = tf.Position();
        const Vec3 v{ag->vel[0], 0, ag->vel[2]};
        if (a->_updateRotation && v.SqrLength() > 0.01f && dt > 0)
            tf.SetRotation(Quat::RotateTowards(tf.Rotation(), Quat::LookRotation(v), a->_angularSpeed * dt));
    }
}

}  // namespace Platform
