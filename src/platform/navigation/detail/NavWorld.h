#pragma once
// The navigation server's state: registered surfaces, links and agents, and the crowd that walks
// the agents over the active surface's mesh.
#include <DetourCrowd.h>

#include <memory>
#include <vector>

#include "platform/navigation/detail/NavMeshData.h"

namespace Platform {

class NavAgent;
class NavLink;
class NavSurface;

struct NavWorld {
    static constexpr float kSeparationWeight = 2;
    static constexpr float kYieldWeight = 8;  // for a more important neighbour
    struct CrowdDeleter {
        void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
    };

    ~NavWorld();  // forgets every component

    void AddSurface(NavSurface& s);
    void RemoveSurface(NavSurface& s);
    void SurfaceBuilt(NavSurface& s);
    void SurfaceCleared(NavSurface& s);
    void AddLink(NavLink& l);
    void RemoveLink(NavLink& l);
    void LinksChanged() { linksDirty = true; }
    // With `recapture`, every link's ends are read again from its transform first (a build does).
    std::vector<NavDetail::LinkSpec> LinkSpecs(float agentRadius, bool recapture = false) const;
    void AddAgent(NavAgent& a);
    void RemoveAgent(NavAgent& a);

    NavDetail::NavMeshData* Data() const;
    void Rebind();
    void ApplyLinks();
    bool Place(NavAgent& a, Vec3 position);
    void Unplace(NavAgent& a);
    bool RequestTarget(NavAgent& a);
    dtCrowdAgentParams ParamsOf(const NavAgent& a) const;
    dtCrowdAgent* AgentOf(const NavAgent& a) const;
    void Update(float dt);
    void YieldByPriority();
    void RelaxAvoidanceOfStuckAgents();
    float RemainingDistance(const NavAgent& a);

    std::vector<NavSurface*> surfaces;
    std::vector<NavLink*> links;
    std::vector<NavAgent*> agents;
    NavSurface* active = nullptr;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    // Crowd slots of agents that left while on a link: freed once the link traversal has ended.
    std::vector<int> draining;
    int crowdCapacity = 0;
    float crowdRadius = 0;
    bool linksDirty = false;
};

}  // namespace Platform
