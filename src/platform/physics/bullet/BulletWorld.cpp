/*
 * Wraps a Bullet dynamics world behind calls that take the platform's own vectors and shapes.
 * Create turns a shape into either a rigid body or a plain collision object, tagged with the
 * caller's id; that id comes back in contacts and filters. The world holds plain pointers while
 * each BulletObject owns its shape and object, so Destroy has to take an object out before it is
 * freed. Poses go in through SetPose, Step advances the simulation, and GetPose and
 * CollectContacts read the outcome. Velocity and force calls act on dynamic bodies only and wake
 * them.
 */
#include "platform/physics/bullet/BulletWorld.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <cmath>

namespace Platform::PhysicsDetail {
namespace {

// Rebuilds the rotation from a world shape's axes (columns of the rotation matrix).
btMatrix3x3 Basis(const WorldShape& s) {
    if (s.kind == ShapeKind::Capsule) {
        // Bullet builds capsules along y: the axis becomes y, the next two z and x, so that an
        // upright capsule's body turns exactly as its object does.
        const Vec3 y = s.axes[0], z = s.axes[1], x = s.axes[2];
        return {x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z};
    }
    const Vec3* a = s.axes;
    // Bullet's constructor takes rows, so listing the x parts of all three axes first puts each
    // axis in a column.
    return {a[0].x, a[1].x, a[2].x, a[0].y, a[1].y, a[2].y, a[0].z, a[1].z, a[2].z};
}

btTransform PoseOf(const WorldShape& s) { return btTransform(Basis(s), ToBt(s.center)); }

// Gives null for a mesh, which has no primitive form; MeshOverlap relies on this to refuse a mesh
// probe.
std::unique_ptr<btCollisionShape> PrimitiveShape(const WorldShape& s) {
    switch (s.kind) {
        case ShapeKind::Box: {
            // Half sizes of 0.5, 0.5 and 0.004 give a margin of 0.002, half the thinnest; from
            // 0.02 upwards the margin stays at 0.01.
            auto box = std::make_unique<btBoxShape>(ToBt(s.half));
            // The default margin rounds corners by 4 cm; thin grass-sized boxes need less.
            box->setMargin(std::min<btScalar>(0.01f, std::min({s.half.x, s.half.y, s.half.z}) * 0.5f));
            return box;
        }
        case ShapeKind::Sphere: return std::make_unique<btSphereShape>(std::max(s.radius, 1e-4f));
        // Bullet wants the full distance between the end spheres' centers, so a half segment of
        // 0.5 is passed as 1. The lower bound keeps a zero radius from making a degenerate shape.
        case ShapeKind::Capsule: return std::make_unique<btCapsuleShape>(std::max(s.radius, 1e-4f), 2 * s.halfSegment);
        case ShapeKind::Mesh: break;
    }
    return nullptr;
}

// Counts surfaces up to 0.0001 apart as touching, so an exact touch is not lost to rounding.
struct AnyContact : btCollisionWorld::ContactResultCallback {
    bool hit = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*, int,
                             int) override {
        if (cp.getDistance() <= 1e-4f) hit = true;
        return 0;
    }
};

}  // namespace

// The Bullet world keeps plain pointers to the other four parts, so they must exist before it and
// outlive it.
BulletWorld::BulletWorld(Vec3 gravity)
    : _config(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_config.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(), _config.get())) {
    _world->setGravity(ToBt(gravity));
    // Static objects never move by themselves; moved ones are updated one by one when they move.
    _world->setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() {
    // Objects still in the world belong to their records; the server destroys those first.
    for (int i = _world->getNumCollisionObjects() - 1; i >= 0; --i)
        _world->removeCollisionObject(_world->getCollisionObjectArray()[i]);
}

// The local shape supplies the mesh and the capsule's direction, the world shape the pose and
// sizes. With body parameters the result is a rigid body, otherwise a collision object that is
// either static or, if moving, kinematic.
std::unique_ptr<BulletObject> BulletWorld::Create(uint32_t id, const ColliderShape& local, const WorldShape& shape, Vec3 scale,
                                                  const BodyParams* body, bool trigger, bool moving) {
    auto o = std::make_unique<BulletObject>();
    o->scale = scale;
    if (shape.kind == ShapeKind::Mesh) {
        o->mesh = true;
        const CollisionMesh* m = local.mesh.get();
        if (m && m->TriangleCount() > 0) {
            // The scale is multiplied into the vertices because a Bullet pose carries only
            // rotation and position.
            o->meshVertices.reserve(m->vertices.size() * 3);
            for (Vec3 v : m->vertices) {
                o->meshVertices.push_back(v.x * scale.x);
                o->meshVertices.push_back(v.y * scale.y);
                o->meshVertices.push_back(v.z * scale.z);
            }
            // Triangles naming a vertex that does not exist are dropped rather than read out of bounds.
            const int count = static_cast<int>(m->vertices.size());
            for (int t = 0; t < m->TriangleCount(); ++t) {
                const int* tri = &m->indices[static_cast<size_t>(t * 3)];
                if (tri[0] < 0 || tri[1] < 0 || tri[2] < 0 || tri[0] >= count || tri[1] >= count || tri[2] >= count) continue;
                o->meshIndices.insert(o->meshIndices.end(), tri, tri + 3);
            }
        }
        if (!o->meshIndices.empty()) {
            // Bullet's array refers to these vectors without copying them, so they live in the
            // BulletObject and must not be resized while the shape exists.
            o->meshArrays = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(o->meshIndices.size() / 3), o->meshIndices.data(), static_cast<int>(3 * sizeof(int)),
                static_cast<int>(o->meshVertices.size() / 3), o->meshVertices.data(), static_cast<int>(3 * sizeof(btScalar)));
            o->shape = std::make_unique<btBvhTriangleMeshShape>(o->meshArrays.get(), true);
        } else {
            // A mesh with no usable triangle still needs a shape, and this one collides with
            // nothing.
            o->shape = std::make_unique<btEmptyShape>();
        }
    } else {
        o->shape = PrimitiveShape(shape);
    }
    const bool meshBody = o->mesh;
    if (shape.kind == ShapeKind::Capsule && local.direction != 1) {
        // The body's y is the object's capsule axis: the object turns as the body times the
        // inverse of that axis swap.
        const btMatrix3x3 swap =
            local.direction == 0 ? btMatrix3x3(0, 1, 0, 0, 0, 1, 1, 0, 0) : btMatrix3x3(0, 0, 1, 1, 0, 0, 0, 1, 0);
        btQuaternion q;
        swap.getRotation(q);
        o->objectFromBody = q.inverse();
    }
    btTransform pose = PoseOf(shape);
    if (body) {
        // Kinematic bodies, mesh bodies and bodies without mass are not moved by the simulation.
        // Their mass is passed as 0, which Bullet takes as immovable, and their inertia stays
        // zero.
        const bool dynamic = !body->kinematic && !meshBody && body->mass > 0;
        btScalar mass = dynamic ? body->mass : 0;
        btVector3 inertia(0, 0, 0);
        if (dynamic) o->shape->calculateLocalInertia(mass, inertia);
        // No motion state is given, so the body's own world transform is the pose that SetPose
        // writes and GetPose reads.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, o->shape.get(), inertia);
        info.m_startWorldTransform = pose;
        // Bullet's damping is a share between 0 and 1, so a drag of 5 acts like 1.
        info.m_linearDamping = std::clamp(body->drag, 0.0f, 1.0f);
        info.m_angularDamping = std::clamp(body->angularDrag, 0.0f, 1.0f);
        auto rb = std::make_unique<btRigidBody>(info);
        o->body = rb.get();
        o->dynamic = dynamic;
        int flags = rb->getCollisionFlags();
        if (!dynamic) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            // Bullet skips pairs in which neither side is active, so a body moved from outside is
            // kept from falling asleep.
            rb->setActivationState(DISABLE_DEACTIVATION);
        }
        // Contacts with a trigger are still found and reported, but they push nothing.
        if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        rb->setCollisionFlags(flags);
        rb->setUserIndex(static_cast<int>(id));
        if (dynamic) {
            rb->setLinearVelocity(ToBt(body->velocity));
            rb->setAngularVelocity(ToBt(body->angularVelocity));
            if (!body->useGravity) {
                // The flag has to be set before addRigidBody, which would otherwise give the body
                // the world's gravity. It also shields the body from later SetGravity calls.
                rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
                rb->setGravity(btVector3(0, 0, 0));
            }
            ++_dynamicCount;
        }
        // The collision flags must be final by now, because Bullet picks the body's collision
        // group from them: kinematic bodies join the static group.
        _world->addRigidBody(rb.get());
        o->object = std::move(rb);
        return o;
    }
    auto co = std::make_unique<btCollisionObject>();
    co->setCollisionShape(o->shape.get());
    co->setWorldTransform(pose);
    co->setUserIndex(static_cast<int>(id));
    int flags = co->getCollisionFlags();
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (moving) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        co->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    co->setCollisionFlags(flags);
    // Only simulated bodies need pairs from Bullet: everything else goes in the static group.
    _world->addCollisionObject(co.get(), btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    o->object = std::move(co);
    return o;
}

// A second call does nothing, since the object is already gone. The shape is not freed here but
// stays with the BulletObject.
void BulletWorld::Destroy(BulletObject& o) {
    if (!o.object) return;
    if (o.body) {
        if (o.dynamic) --_dynamicCount;
        _world->removeRigidBody(o.body);
    } else {
        _world->removeCollisionObject(o.object.get());
    }
    o.object.reset();
}

// Changes position and rotation only; the shape keeps the size it was created with.
void BulletWorld::SetPose(BulletObject& o, const WorldShape& shape) {
    btTransform pose = PoseOf(shape);
    o.object->setWorldTransform(pose);
    if (o.body) {
        // Bullet keeps a second pose for interpolation, which would otherwise stay at the old
        // place.
        o.body->setInterpolationWorldTransform(pose);
        if (o.dynamic) o.body->activate(true);
    }
    // Bullet does not refresh the bounds of inactive objects by itself here, so without this call
    // a moved static object would still be found at its old place.
    _world->updateSingleAabb(o.object.get());
}

Bounds BulletWorld::GetBounds(const BulletObject& o) const {
    btVector3 mn, mx;
    o.shape->getAabb(o.object->getWorldTransform(), mn, mx);
    return {FromBt(mn), FromBt(mx)};
}

// Tests this one mesh alone, without the broadphase. The fraction runs from 0 at the start to 1 at
// the end: a ray from height 10 to 0 that meets ground at 2.5 gives 0.75. On a miss both outputs
// keep their values.
bool BulletWorld::MeshRay(const BulletObject& mesh, Vec3 from, Vec3 to, float& fraction, Vec3& normal) const {
    btVector3 a = ToBt(from), b = ToBt(to);
    btCollisionWorld::ClosestRayResultCallback cb(a, b);
    btTransform fromT(btQuaternion::getIdentity(), a), toT(btQuaternion::getIdentity(), b);
    btCollisionWorld::rayTestSingle(fromT, toT, mesh.object.get(), mesh.shape.get(), mesh.object->getWorldTransform(), cb);
    if (!cb.hasHit()) return false;
    fraction = cb.m_closestHitFraction;
    Vec3 n = FromBt(cb.m_hitNormalWorld).Normalized();
    if (Vec3::Dot(n, to - from) > 0) n = -n;  // facing the ray, whichever side of the triangle it met
    normal = n;
    return true;
}

bool BulletWorld::MeshOverlap(const BulletObject& mesh, const WorldShape& shape) {
    auto probeShape = PrimitiveShape(shape);
    if (!probeShape) return false;
    btCollisionObject probe;
    probe.setCollisionShape(probeShape.get());
    probe.setWorldTransform(PoseOf(shape));
    AnyContact cb;
    _world->contactPairTest(&probe, mesh.object.get(), cb);
    return cb.hit;
}

void BulletWorld::SetGravity(Vec3 g) { _world->setGravity(ToBt(g)); }
Vec3 BulletWorld::Gravity() const { return FromBt(_world->getGravity()); }

// Zero substeps makes Bullet advance once by exactly dt, with no remainder carried over, as the
// engine already calls in fixed steps.
void BulletWorld::Step(float dt) { _world->stepSimulation(dt, 0, dt); }

void BulletWorld::GetPose(const BulletObject& o, Vec3& position, Quat& rotation) const {
    const btTransform& t = o.object->getWorldTransform();
    position = FromBt(t.getOrigin());
    // This undoes the axis swap made in Create for capsules along x or z. The position is the
    // shape's center, where PoseOf put it.
    btQuaternion q = t.getRotation() * o.objectFromBody;
    rotation = Quat{q.x(), q.y(), q.z(), q.w()};
}

bool BulletWorld::IsAwake(const BulletObject& o) const { return o.body && o.dynamic && o.body->isActive(); }
Vec3 BulletWorld::Velocity(const BulletObject& o) const { return o.body ? FromBt(o.body->getLinearVelocity()) : Vec3{}; }
Vec3 BulletWorld::AngularVelocity(const BulletObject& o) const { return o.body ? FromBt(o.body->getAngularVelocity()) : Vec3{}; }

// Bullet does not wake a sleeping body when its velocity is set, so it is activated explicitly;
// otherwise the new velocity would have no effect until something else woke it.
void BulletWorld::SetVelocity(BulletObject& o, Vec3 v) {
    if (!o.body || !o.dynamic) return;
    o.body->setLinearVelocity(ToBt(v));
    o.body->activate(true);
}

void BulletWorld::SetAngularVelocity(BulletObject& o, Vec3 v) {
    if (!o.body || !o.dynamic) return;
    o.body->setAngularVelocity(ToBt(v));
    o.body->activate(true);
}

// The force gathers in the body and acts during the next step, after which Bullet clears it.
void BulletWorld::ApplyForce(BulletObject& o, Vec3 f) {
    if (!o.body || !o.dynamic) return;
    o.body->applyCentralForce(ToBt(f));
    o.body->activate(true);
}

// An impulse changes the velocity at once: 6 on a body of mass 2 adds 3.
void BulletWorld::ApplyImpulse(BulletObject& o, Vec3 impulse) {
    if (!o.body || !o.dynamic) return;
    o.body->applyCentralImpulse(ToBt(impulse));
    o.body->activate(true);
}

// Appends one entry per touching pair and does not clear the list first.
void BulletWorld::CollectContacts(std::vector<ContactInfo>& out) const {
    const int n = _dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
        // Any point of the persistent manifold counts: its hysteresis keeps a resting contact
        // from flickering in and out.
        const btManifoldPoint* deepest = nullptr;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // Distances are negative inside, so the smallest is the deepest: of 0.01, -0.02 and
            // -0.005, the second is chosen.
            if (!deepest || p.getDistance() < deepest->getDistance()) deepest = &p;
        }
        // Bullet keeps a manifold for a pair that is merely close, so it may hold no points.
        if (!deepest) continue;
        // The order of the two ids is Bullet's own. The point lies on the first body, and the
        // normal points from the second towards the first.
        out.push_back({static_cast<uint32_t>(m->getBody0()->getUserIndex()), static_cast<uint32_t>(m->getBody1()->getUserIndex()),
                       FromBt(deepest->getPositionWorldOnA()), FromBt(deepest->m_normalWorldOnB)});
    }
}

}  // namespace Platform::PhysicsDetail
