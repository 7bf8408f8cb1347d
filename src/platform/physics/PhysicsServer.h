#pragma once
// The physics server: keeps the colliders of the scene in step with their objects, runs the
// simulation in the engine's fixed steps, delivers trigger and collision contacts and answers
// queries. Static triggers live in a grid of our own; everything else lives in a Bullet world.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/Ray.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/EngineServer.h"

namespace Platform {

class CharacterController;
class Collider;
class Collider2D;
class Engine;
class Rigidbody;
struct PhysicsWorld;

class PhysicsServer final : public EngineServer {
public:
    // Adds itself to the engine and becomes the current physics server until destroyed.
    explicit PhysicsServer(Engine& engine, PhysicsSettings settings = {});
    ~PhysicsServer() override;
    PhysicsServer(const PhysicsServer&) = delete;
    PhysicsServer& operator=(const PhysicsServer&) = delete;

    static PhysicsServer* Current();

    void OnFixedStep(float step) override;
    // Colliders created this frame join the world at its end, so that a collider moved in a later
    // frame is known to move even when no physics step ran in between.
    void OnAfterLateFrame() override;

    bool RayCast(const Ray& ray, float maxDistance, uint32_t mask, QueryTriggers triggers, RaycastHit& hit);
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t mask, QueryTriggers triggers);
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t mask, QueryTriggers triggers);
    // One ray from each origin along the same direction, answered in one pass; element i is what
    // RayCast would give for origin i (a miss has no collider).
    std::vector<RaycastHit> RayCastParallel(std::span<const Vec3> origins, Vec3 direction, float maxDistance, uint32_t mask,
                                            QueryTriggers triggers);

    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);

    // Brings new colliders and moved transforms into the world; queries and steps do it themselves.
    void Sync();

    struct Stats {
        size_t colliders = 0;       // registered 3D colliders
        size_t staticTriggers = 0;  // of which in the static-trigger grid
        size_t moving = 0;          // colliders with a rigid body or that have moved
        size_t bulletObjects = 0;
        size_t triggerPairs = 0;  // contacts currently overlapping
        size_t gridBytes = 0;     // memory of the static-trigger grid
        size_t recordBytes = 0;   // memory of the per-collider records
    };
    Stats GetStats() const;

private:
    friend class CharacterController;
    friend class Collider;
    friend class Collider2D;
    friend class Joint;
    friend class Rigidbody;

    PhysicsWorld& World() { return *_world; }

    Engine& _engine;
    std::unique_ptr<PhysicsWorld> _world;
    PhysicsServer* _previous = nullptr;
};

}  // namespace Platform
