/*
 * Holds an agent's wishes (destination, stop flag, sizes) and passes them to the crowd of the
 * current navigation world, which it looks up anew on each call. Without a server or a crowd agent
 * the queries fall back to plain answers and the wishes stay stored. The crowd's own agent record
 * supplies path state, corners and velocity, while MoveBy and Warp change the position directly.
 */
#include "platform/navigation/NavAgent.h"

#include <algorithm>

#include "platform/navigation/NavigationServer.h"
#include "platform/navigation/detail/NavWorld.h"
#include "platform/scene/Transform.h"

namespace Platform {

NavWorld* NavAgent::World() {
    NavigationServer* s = NavigationServer::Current();
    return s ? &s->World() : nullptr;
}

bool NavAgent::SetDestination(Vec3 destination) {
    // A new goal (not the same one asked again) brings the crowd's avoidance back.
    constexpr float kNewGoal = 0.5f;
    // The distance is measured from the last request, which is overwritten below even for a small
    // change. A goal moved by 0.3 keeps the relaxed avoidance; one moved by 2 clears the stuck
    // count and restores it.
    if (!_hasDestination || (destination - _destination).Length() > kNewGoal) {
        _stuckFrames = 0;
        if (_avoidanceRelaxed) {
            _avoidanceRelaxed = false;
            ParamsChanged();
        }
    }
    _destination = destination;
    _hasDestination = true;
    _arrived = false;
    NavWorld* w = World();
    return w && w->RequestTarget(*this);
}

void NavAgent::ResetPath() {
    _hasDestination = false;
    _arrived = false;
    if (NavWorld* w = World(); w && w->AgentOf(*this)) w->crowd->resetMoveTarget(_crowdIndex);
}

bool NavAgent::HasPath() const {
    NavWorld* w = World();
    const dtCrowdAgent* ag = w ? w->AgentOf(*this) : nullptr;
    if (!ag || !_hasDestination) return false;
    // An arrived or stopped agent has had its crowd target released, so the target state below
    // would wrongly report that the path is gone.
    if (_arrived || _stopped) return true;
    // A request still being worked on already counts as a path; PathPending tells the two apart.
    return ag->targetState != DT_CROWDAGENT_TARGET_NONE && ag->targetState != DT_CROWDAGENT_TARGET_FAILED;
}

bool NavAgent::PathPending() const {
    NavWorld* w = World();
    const dtCrowdAgent* ag = w ? w->AgentOf(*this) : nullptr;
    return ag &&
           (ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING || ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
            ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH);
}

float NavAgent::RemainingDistance() const {
    NavWorld* w = World();
    return w ? w->RemainingDistance(*this) : 0.0f;
}

Vec3 NavAgent::SteeringTarget() const {
    NavWorld* w = World();
    const dtCrowdAgent* ag = w ? w->AgentOf(*this) : nullptr;
    // Corners exist only once the crowd has a path; before that the raw destination stands in.
    if (ag && _hasDestination && !_arrived && ag->ncorners > 0)
        return {ag->cornerVerts[0], ag->cornerVerts[1], ag->cornerVerts[2]};
    return _hasDestination ? _destination : Tf().Position();
}

Vec3 NavAgent::Velocity() const {
    NavWorld* w = World();
    const dtCrowdAgent* ag = w ? w->AgentOf(*this) : nullptr;
    return ag ? Vec3{ag->vel[0], ag->vel[1], ag->vel[2]} : Vec3{};
}

void NavAgent::MoveBy(Vec3 offset) {
    NavWorld* w = World();
    dtCrowdAgent* ag = w ? w->AgentOf(*this) : nullptr;
    NavDetail::NavMeshData* data = w ? w->Data() : nullptr;
    if (!ag || !data || ag->state != DT_CROWDAGENT_STATE_WALKING) return;
    const float target[3] = {ag->npos[0] + offset.x, ag->npos[1] + offset.y, ag->npos[2] + offset.z};
    // The corridor slides along the surface and stops at its edges; the crowd keeps it afterwards.
    ag->corridor.movePosition(target, data->query.get(), &data->filter);
    const float* p = ag->corridor.getPos();
    // The crowd moves on from npos, so it must match the corridor or the next update would start
    // from the old place.
    ag->npos[0] = p[0];
    ag->npos[1] = p[1];
    ag->npos[2] = p[2];
    Tf().SetPosition({p[0], p[1], p[2]});
    // Read back from the transform, so a later comparison sees exactly what the transform returns
    // and does not take this move for a teleport.
    _lastWritten = Tf().Position();
}

bool NavAgent::Warp(Vec3 position) {
    NavWorld* w = World();
    // With no crowd the object still moves, to the exact position given, but the result is false
    // because no mesh point was found.
    if (!w || !w->crowd) {
        Tf().SetPosition(position);
        _lastWritten = Tf().Position();
        return false;
    }
    if (!w->Place(*this, position)) return false;
    // The destination outlives the teleport, so its path is requested again from the new place.
    if (_hasDestination) w->RequestTarget(*this);
    return true;
}

void NavAgent::SetStopped(bool stopped) {
    if (_stopped == stopped) return;
    _stopped = stopped;
    ParamsChanged();
    NavWorld* w = World();
    if (!w || !w->AgentOf(*this)) return;
    // Stopping releases only the crowd's target; _destination is kept, and that is what lets the
    // agent resume here.
    if (stopped) w->crowd->resetMoveTarget(_crowdIndex);
    else if (_hasDestination) w->RequestTarget(*this);
}

void NavAgent::SetSpeed(float s) {
    _speed = std::max(0.0f, s);
    ParamsChanged();
}

void NavAgent::SetAcceleration(float a) {
    _acceleration = std::max(0.0f, a);
    ParamsChanged();
}

void NavAgent::SetRadius(float r) {
    _radius = std::max(0.01f, r);
    ParamsChanged();
}

void NavAgent::SetHeight(float h) {
    _height = std::max(0.01f, h);
    ParamsChanged();
}

// Only raises a flag, so several setters in a row cost no crowd calls.
void NavAgent::ParamsChanged() { _paramsDirty = true; }

void NavAgent::OnActivate() {
    if (NavWorld* w = World()) w->AddAgent(*this);
}

void NavAgent::OnDeactivate() {
    if (NavWorld* w = World(); w && _registered) w->RemoveAgent(*this);
}

}  // namespace Platform
