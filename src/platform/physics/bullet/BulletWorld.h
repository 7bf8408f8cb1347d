#pragma once
// The Bullet driver: a dynamics world holding every collider that is not a static trigger, used
// for its broadphase (bounding-box and ray queries), for triangle meshes and for rigid bodies.
// Only the physics server's sources include this header.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Quat.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/Joint.h"
#include "platform/physics/detail/WorldShape.h"

namespace Platform::PhysicsDetail {

struct BodyParams {
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool kinematic = false;
    bool useGravity = true;
    Vec3 velocity;
    Vec3 angularVelocity;
};

// One collider's Bullet object and the shape data it owns.
struct BulletObject {
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionShape> innerShape;  // a mesh's triangle shape under its scaling
    std::unique_ptr<btTriangleIndexVertexArray> meshArrays;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    btRigidBody* body = nullptr;  // set when the object is a rigid body
    bool dynamic = false;         // simulated (not kinematic)
    bool mesh = false;
    Vec3 scale{1, 1, 1};                                        // the object scale a mesh was built with
    btQuaternion objectFromBody = btQuaternion::getIdentity();  // a capsule not along y turns its body's axes
};

// A joint's frame in world space, as each of its two sides carries it.
struct JointFrames {
    Vec3 posA, posB;
    Quat rotA, rotB;
};

// One joint's Bullet constraint and the bodies it holds (b null: held to the world).
struct BulletJoint {
    std::unique_ptr<btTypedConstraint> constraint;
    const btRigidBody* a = nullptr;
    const btRigidBody* b = nullptr;
};

// The first surface a swept capsule meets.
struct SweepHit {
    float fraction = 1;  // of the motion, 0..1
    Vec3 point;
    Vec3 normal;  // towards the capsule
    uint32_t id = 0;
};

// Which objects a capsule query considers, by their ids.
using AcceptId = std::function<bool(uint32_t)>;

struct ContactInfo {
    uint32_t a, b;
    Vec3 pointOnA;
    Vec3 normalOnB;  // from b towards a
};

class BulletWorld {
public:
    explicit BulletWorld(Vec3 gravity);
    ~BulletWorld();

    // `shape` is the world shape at creation; `scale` the object's lossy scale (baked into meshes).
    std::unique_ptr<BulletObject> Create(uint32_t id, const ColliderShape& local, const WorldShape& shape, Vec3 scale,
                                         const BodyParams* body, bool trigger, bool moving);
    void Destroy(BulletObject& o);
    void SetPose(BulletObject& o, const WorldShape& shape);
    Bounds GetBounds(const BulletObject& o) const;
    size_t ObjectCount() const { return static_cast<size_t>(_world->getNumCollisionObjects()); }

    // Visits the ids of the objects whose bounding boxes overlap `b`.
    template <class F>
    void AabbQuery(const Bounds& b, F&& visit);
    // Visits, in no particular order, the ids of objects whose boxes the segment crosses;
    // `visit(id)` returns the best fraction so far (0..1), which shortens the walk.
    template <class F>
    void RayQuery(Vec3 from, Vec3 to, F&& visit);

    bool MeshRay(const BulletObject& mesh, Vec3 from, Vec3 to, float& fraction, Vec3& normal) const;
    bool MeshOverlap(const BulletObject& mesh, const WorldShape& shape);

    // An upright capsule (`segment` is the length of its straight part) swept from centre `from`
    // to centre `to`. Surfaces the motion does not press into are passed over, so a capsule
    // resting against a wall slides along it.
    bool CapsuleSweep(float radius, float segment, Vec3 from, Vec3 to, const AcceptId& accept, SweepHit& hit) const;
    // The push that frees an upright capsule from its deepest overlap; false when it overlaps nothing.
    bool CapsulePenetration(float radius, float segment, Vec3 center, const AcceptId& accept, Vec3& push) const;

    // Dynamics.
    void SetGravity(Vec3 g);
    Vec3 Gravity() const;
    int DynamicBodyCount() const { return _dynamicCount; }
    void Step(float dt);
    // The world pose of a simulated body's shape.
    void GetPose(const BulletObject& o, Vec3& position, Quat& rotation) const;
    bool IsAwake(const BulletObject& o) const;
    Vec3 Velocity(const BulletObject& o) const;
    Vec3 AngularVelocity(const BulletObject& o) const;
    void SetVelocity(BulletObject& o, Vec3 v);
    void SetAngularVelocity(BulletObject& o, Vec3 v);
    void ApplyForce(BulletObject& o, Vec3 f);
    void ApplyImpulse(BulletObject& o, Vec3 impulse);
    // Joints between bodies (b null: to the world), with the joint's limits.
    std::unique_ptr<BulletJoint> CreateJoint(const Joint& joint, BulletObject& a, BulletObject* b, const JointFrames& frames);
    void DestroyJoint(BulletJoint& j);
    bool JointUses(const BulletJoint& j, const BulletObject& body) const { return j.a == body.body || j.b == body.body; }
    float HingeAngle(const BulletJoint& j) const;  // degrees

    // Touching pairs after the last step in which at least one side is a simulated body.
    void CollectContacts(std::vector<ContactInfo>& out) const;

private:
    std::unique_ptr<btDefaultCollisionConfiguration> _config;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    int _dynamicCount = 0;
};

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

template <class F>
void BulletWorld::AabbQuery(const Bounds& b, F&& visit) {
    struct Callback : btBroadphaseAabbCallback {
        std::remove_reference_t<F>* fn;
        bool process(const btBroadphaseProxy* proxy) override {
            auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            (*fn)(static_cast<uint32_t>(obj->getUserIndex()));
            return true;
        }
    } cb;
    cb.fn = &visit;
    _broadphase->aabbTest(ToBt(b.min), ToBt(b.max), cb);
}

template <class F>
void BulletWorld::RayQuery(Vec3 from, Vec3 to, F&& visit) {
    struct Callback : btBroadphaseRayCallback {
        std::remove_reference_t<F>* fn;
        btScalar length = 0;
        bool process(const btBroadphaseProxy* proxy) override {
            auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            float best = (*fn)(static_cast<uint32_t>(obj->getUserIndex()));
            m_lambda_max = std::min(m_lambda_max, best * length);  // shortens the second tree's walk
            return true;
        }
    } cb;
    cb.fn = &visit;
    const btVector3 a = ToBt(from), b = ToBt(to);
    cb.length = (b - a).length();
    if (cb.length <= 0) return;
    const btVector3 dir = (b - a) / cb.length;
    cb.m_rayDirectionInverse =
        btVector3(dir[0] == 0 ? btScalar(1e30) : btScalar(1) / dir[0], dir[1] == 0 ? btScalar(1e30) : btScalar(1) / dir[1],
                  dir[2] == 0 ? btScalar(1e30) : btScalar(1) / dir[2]);
    cb.m_signs[0] = cb.m_rayDirectionInverse[0] < 0;
    cb.m_signs[1] = cb.m_rayDirectionInverse[1] < 0;
    cb.m_signs[2] = cb.m_rayDirectionInverse[2] < 0;
    cb.m_lambda_max = cb.length;
    _broadphase->rayTest(a, b, cb);
}

}  // namespace Platform::PhysicsDetail
