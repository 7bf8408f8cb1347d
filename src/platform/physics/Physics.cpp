/*
 * Forwards each static call to whichever physics server is current at that moment. Nothing is
 * cached here, so a server installed or destroyed between two calls takes effect at the next one.
 * Without a server, each call falls back to a plain result of its own.
 */
#include "platform/physics/Physics.h"

namespace Platform {

// The caller owns the returned server; destroying it ends the installation, so the pointer has to
// be kept.
std::unique_ptr<PhysicsServer> Physics::Install(Engine& engine, PhysicsSettings settings) {
    return std::make_unique<PhysicsServer>(engine, settings);
}

bool Physics::RayCast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask, RaycastHit& hit, QueryTriggers triggers) {
    PhysicsServer* s = PhysicsServer::Current();
    return s && s->RayCast({origin, direction}, maxDistance, mask, triggers, hit);
}

bool Physics::RayCast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t mask, QueryTriggers triggers) {
    PhysicsServer* s = PhysicsServer::Current();
    return s && s->RayCast(ray, maxDistance, mask, triggers, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask,
                                            QueryTriggers triggers) {
    PhysicsServer* s = PhysicsServer::Current();
    return s ? s->RaycastAll({origin, direction}, maxDistance, mask, triggers) : std::vector<RaycastHit>{};
}

// Without a server the result still has one element per origin, each with a null collider, so
// callers may index it by origin.
std::vector<RaycastHit> Physics::RayCastParallel(std::span<const Vec3> origins, Vec3 direction, float maxDistance, uint32_t mask,
                                                 QueryTriggers triggers) {
    PhysicsServer* s = PhysicsServer::Current();
    return s ? s->RayCastParallel(origins, direction, maxDistance, mask, triggers) : std::vector<RaycastHit>(origins.size());
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, uint32_t mask, QueryTriggers triggers) {
    PhysicsServer* s = PhysicsServer::Current();
    return s ? s->OverlapSphere(center, radius, mask, triggers) : std::vector<Collider*>{};
}

// The fallback equals the default in PhysicsSettings. A value passed to SetGravity without a
// server is dropped.
Vec3 Physics::Gravity() {
    PhysicsServer* s = PhysicsServer::Current();
    return s ? s->Gravity() : Vec3{0, -9.81f, 0};
}

void Physics::SetGravity(Vec3 gravity) {
    if (PhysicsServer* s = PhysicsServer::Current()) s->SetGravity(gravity);
}

}  // namespace Platform
