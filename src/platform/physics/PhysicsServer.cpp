/*
 * Connects the engine's callbacks and the public queries to one PhysicsWorld, which does the work.
 * Construction makes a server current and enters it in the engine; destruction undoes both. Fixed
 * steps advance the world, and the end of each late frame syncs it. Gravity is not stored here but
 * read from and written to the Bullet world directly.
 */
#include "platform/physics/PhysicsServer.h"

#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace Platform {

namespace {
// A function-local static is initialized on first use, so it is ready even for a server built
// during static initialization.
PhysicsServer*& CurrentServer() {
    static PhysicsServer* current = nullptr;
    return current;
}
}  // namespace

// The former current server is remembered in the initializer list, before the body replaces it.
PhysicsServer::PhysicsServer(Engine& engine, PhysicsSettings settings)
    : _engine(engine), _world(std::make_unique<PhysicsWorld>(settings)), _previous(CurrentServer()) {
    CurrentServer() = this;
    _engine.AddServer(*this);
}

PhysicsServer::~PhysicsServer() {
    _engine.RemoveServer(*this);
    // With A installed and then B, destroying B makes A current again. A server that is not
    // current leaves the pointer alone.
    if (CurrentServer() == this) CurrentServer() = _previous;
}

PhysicsServer* PhysicsServer::Current() { return CurrentServer(); }

void PhysicsServer::OnFixedStep(float step) { _world->Step(step); }

void PhysicsServer::OnAfterLateFrame() { _world->Sync(); }

void PhysicsServer::Sync() { _world->Sync(); }

bool PhysicsServer::RayCast(const Ray& ray, float maxDistance, uint32_t mask, QueryTriggers triggers, RaycastHit& hit) {
    return _world->RayCast(ray.origin, ray.direction, maxDistance, mask, triggers, hit);
}

std::vector<RaycastHit> PhysicsServer::RaycastAll(const Ray& ray, float maxDistance, uint32_t mask, QueryTriggers triggers) {
    return _world->RaycastAll(ray.origin, ray.direction, maxDistance, mask, triggers);
}

std::vector<Collider*> PhysicsServer::OverlapSphere(Vec3 center, float radius, uint32_t mask, QueryTriggers triggers) {
    return _world->OverlapSphere(center, radius, mask, triggers);
}

std::vector<RaycastHit> PhysicsServer::RayCastParallel(std::span<const Vec3> origins, Vec3 direction, float maxDistance,
                                                       uint32_t mask, QueryTriggers triggers) {
    return _world->RayCastParallel(origins, direction, maxDistance, mask, triggers);
}

Vec3 PhysicsServer::Gravity() const { return _world->bullet->Gravity(); }
void PhysicsServer::SetGravity(Vec3 gravity) { _world->bullet->SetGravity(gravity); }

PhysicsServer::Stats PhysicsServer::GetStats() const {
    Stats s;
    s.colliders = _world->liveRecords;
    s.staticTriggers = _world->grid.Count();
    s.moving = _world->moving.size();
    s.bulletObjects = _world->bullet->ObjectCount();
    s.triggerPairs = _world->pairs.size();
    s.gridBytes = _world->grid.MemoryBytes();
    // Capacity is counted rather than size, so the figure shows memory held, including unused
    // room.
    s.recordBytes = _world->records.capacity() * sizeof(PhysicsWorld::Record);
    for (auto& [id, list] : _world->partners) s.recordBytes += list.capacity() * sizeof(uint32_t);
    return s;
}

}  // namespace Platform
