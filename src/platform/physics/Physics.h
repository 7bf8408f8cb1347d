#pragma once
// Static access to the current physics server, as game code calls it. Without an installed
// server, queries find nothing.
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/Ray.h"
#include "platform/physics/PhysicsServer.h"

namespace Platform {

class Physics {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static std::unique_ptr<PhysicsServer> Install(Engine& engine, PhysicsSettings settings = {});

    static bool RayCast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask, RaycastHit& hit,
                        QueryTriggers triggers = QueryTriggers::Collide);
    static bool RayCast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, uint32_t mask = AllLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                                              uint32_t mask = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    // Many rays along one direction (a grid of downward probes) at a fraction of their one-by-one
    // cost; element i is exactly RayCast's answer for origins[i], a miss having no collider.
    static std::vector<RaycastHit> RayCastParallel(std::span<const Vec3> origins, Vec3 direction, float maxDistance,
                                                   uint32_t mask = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t mask = AllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);

    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);
};

}  // namespace Platform
