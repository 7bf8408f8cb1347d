#pragma once
// The physics server's state: one record per registered collider, the static-trigger grid, the
// Bullet world, the trigger pairs and the contact events waiting for delivery.
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/detail/ChunkedVector.h"
#include "platform/physics/detail/StaticTriggerGrid.h"
#include "platform/physics/detail/WorldShape.h"
#include "platform/scene/Handle.h"

namespace Platform {

class Collider;
class Collider2D;
class Joint;
class Rigidbody;
class Transform;

namespace PhysicsDetail {
class BulletWorld;
struct BulletObject;
struct ContactInfo;
struct SweepHit;
}  // namespace PhysicsDetail

struct PhysicsWorld {
    static constexpr int32_t kPending = -2;  // Collider::_record while waiting for the next sync
    // Rays are finite inside Bullet's broadphase; nothing in a level lies farther.
    static constexpr float kLongestRay = 1e5f;

    explicit PhysicsWorld(const PhysicsSettings& settings);
    ~PhysicsWorld();  // detaches every collider

    // From the colliders and rigid bodies.
    void Add(Collider& c);
    void Remove(Collider& c);
    void Rebuild(Collider& c);
    void PoseChanged(Collider& c);
    void RigidbodyChanged(Rigidbody& rb);
    void Add2D(Collider2D& c);
    void Remove2D(Collider2D& c);
    PhysicsDetail::BulletObject* BodyOf(const Rigidbody& rb);

    // Joints: built at the end of a sync once their bodies exist and one of them is simulated,
    // dropped whenever one of their bodies is rebuilt.
    void AddJoint(Joint& j);
    void RemoveJoint(Joint& j);
    void DropJoint(Joint& j);
    void DropJointsOf(const PhysicsDetail::BulletObject& body);
    void BuildJoints();
    PhysicsDetail::BulletObject* FindBody(const Rigidbody& rb);

    void Sync();
    void Step(float dt);

    bool RayCast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask, QueryTriggers triggers, RaycastHit& hit);
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask, QueryTriggers triggers);
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t mask, QueryTriggers triggers);
    std::vector<RaycastHit> RayCastParallel(std::span<const Vec3> origins, Vec3 direction, float maxDistance, uint32_t mask,
                                            QueryTriggers triggers);

    // Upright capsule queries against the solid colliders, `self` left out (character controllers).
    bool CapsuleSweep(const Collider* self, float radius, float segment, Vec3 from, Vec3 to, PhysicsDetail::SweepHit& hit);
    bool CapsulePenetration(const Collider* self, float radius, float segment, Vec3 center, Vec3& push);
    // The nearest solid hit along the ray that is not `self`.
    bool SolidRay(const Collider* self, Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit);

    struct Record {
        Collider* collider = nullptr;                         // null while the slot is free
        std::unique_ptr<PhysicsDetail::BulletObject> bullet;  // null for grid entries
        PhysicsDetail::WorldShape shape;
        Bounds bounds;
        uint32_t stamp = 0;       // last query that visited it
        int32_t movingSlot = -1;  // index in `moving`
        bool inGrid = false;
        bool moving = false;    // has a rigid body, or has moved since it was registered
        bool promoted = false;  // moved by its transform
        bool trigger = false;
        bool queuedPose = false;
        bool queuedRebuild = false;
        bool touched = false;  // contacts to be re-evaluated at the next step
    };

    enum class EventKind : uint8_t { Enter, Stay, Exit, CollisionEnter, Enter2D };
    struct Event {
        EventKind kind;
        Ref<Collider> a, b;
        Ref<Collider2D> a2, b2;
        Vec3 point, normal, relativeVelocity;  // collisions: as seen from a
    };
    struct Pair {
        uint32_t a, b;
        uint64_t enteredStep;
    };

    // Registration and storage.
    uint32_t NewRecord(Collider& c);
    void Build(uint32_t id);
    void Teardown(uint32_t id);
    void UpdatePose(uint32_t id);
    void Touch(uint32_t id);
    void SetMoving(uint32_t id, bool moving);
    bool IsPrimaryCollider(const Collider& c) const;
    void Unwatch(Collider& c);
    void WriteBackBodies();

    // Contacts.
    void UpdatePairs();
    void Evaluate(uint32_t id);
    bool Eligible(uint32_t a, uint32_t b) const;
    bool Overlaps(uint32_t a, uint32_t b);
    std::vector<uint32_t> PartnersOf(uint32_t id) const;
    void AddPair(uint32_t a, uint32_t b);
    void RemovePair(uint32_t a, uint32_t b);
    void CollectCollisions();
    void Step2D();
    void Dispatch();

    // Queries.
    bool Accepts(uint32_t id, uint32_t mask, QueryTriggers triggers) const;
    bool RayRecord(uint32_t id, Vec3 origin, Vec3 direction, float maxDistance, float& distance, Vec3& normal);

    static void OnTransformChanged(Transform& t);
    static uint64_t Key(uint32_t a, uint32_t b) { return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a; }

    PhysicsSettings settings;
    int hookId = -1;
    std::unique_ptr<PhysicsDetail::BulletWorld> bullet;
    PhysicsDetail::StaticTriggerGrid grid;
    PhysicsDetail::ChunkedVector<Record> records;
    // Records each record has a trigger contact with; most records (resting blades) have none.
    std::unordered_map<uint32_t, std::vector<uint32_t>> partners;
    std::vector<uint32_t> freeRecords;
    size_t liveRecords = 0;
    std::vector<Ref<Collider>> pendingAdd;
    std::vector<uint32_t> poseQueue, rebuildQueue, touchedQueue;
    size_t touchedResting = 0;  // of the touched, those resting when touched
    std::vector<uint32_t> moving;
    std::vector<Pair> pairs;
    std::unordered_map<uint64_t, uint32_t> pairIndex;
    std::unordered_set<uint64_t> collisions;             // touching body pairs of the last step
    std::unordered_map<uint32_t, Vec3> preStepVelocity;  // of the simulated bodies: a collision's impact speed
    std::vector<PhysicsDetail::ContactInfo> contactScratch;
    std::vector<uint32_t> partnerScratch;
    std::vector<Event> events;
    uint64_t stepCount = 0;
    uint32_t queryStamp = 0;
    bool syncing = false;

    std::vector<Joint*> joints;
    bool jointsPending = false;  // some joint may be buildable now

    std::vector<Collider2D*> colliders2D;
    std::unordered_set<uint64_t> pairs2D;
};

}  // namespace Platform
