/*
 * Keeps a record for each registered collider in step with its scene object and advances the
 * simulation. Adds, rebuilds and pose changes are only queued when they happen; Sync applies them
 * in that order, and steps and queries call it before they read any record. A built record lives
 * either in the static-trigger grid or as a Bullet object, and changing sides or parameters means
 * Teardown followed by Build. Touch then queues the record once for the contact work that Step
 * runs after Bullet has moved the bodies and their poses have been written back to the transforms.
 */
#include "platform/physics/detail/PhysicsWorld.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

using namespace PhysicsDetail;

namespace {

Rigidbody* ActiveBodyOn(const SceneObject& o) {
    // Tens of thousands of blades join at once, on a lawn with no bodies at all: no lookup then.
    if (Rigidbody::ActiveCount() == 0) return nullptr;
    Rigidbody* rb = o.Get<Rigidbody>();
    return rb && rb->IsActiveAndEnabled() ? rb : nullptr;
}

// A level's spawn registers tens of thousands of colliders made long before, whose memory has
// gone cold: while the add at `i` is built, the reads of the ones a few places ahead are started
// in stages (handle, then collider, then its transform), each stage once the previous one's data
// has had time to arrive.
void PrefetchAhead(const std::vector<Ref<Collider>>& adds, size_t i) {
    // The entry 12 places ahead has its handle fetched now, its collider 4 adds later and its
    // transform 4 after that, so it is warm when its own turn comes. Near the end of the list the
    // bounds checks drop the stages one by one.
    constexpr size_t kHandle = 12, kCollider = 8, kTransform = 4;
    if (i + kHandle < adds.size()) adds[i + kHandle].Prefetch();
    if (i + kCollider < adds.size())
        if (const Collider* c = adds[i + kCollider].Get()) __builtin_prefetch(c);
    if (i + kTransform < adds.size())
        if (const Collider* c = adds[i + kTransform].Get()) {
            const auto* tf = reinterpret_cast<const char*>(&c->Tf());
            __builtin_prefetch(tf);
            __builtin_prefetch(tf + 64);
        }
}

// A collider under a rigid body moves with it, whether or not it is the body's own shape.
bool UnderBody(const SceneObject& o) {
    // The walk starts at the object itself and goes up to the root; bodies that are inactive or
    // disabled do not count.
    if (Rigidbody::ActiveCount() == 0) return false;
    for (const Transform* t = &o.Tf(); t; t = t->Parent())
        if (ActiveBodyOn(t->Object())) return true;
    return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld(const PhysicsSettings& s)
    : settings(s), bullet(std::make_unique<BulletWorld>(s.gravity)), grid(s.staticTriggerCellSize) {
    // The returned id is what Watch takes later to switch this hook on or off for a single
    // transform.
    hookId = Transform::AddChangeHook(&PhysicsWorld::OnTransformChanged);
}

// RemoveJoint erases from `joints`, so the loop walks a copy.
PhysicsWorld::~PhysicsWorld() {
    // Constraints go before the bodies they hold.
    for (Joint* j : std::vector<Joint*>(joints)) RemoveJoint(*j);
    // Colliders can outlive the world, so their links back are cleared. Unwatch runs while the
    // other colliders of the object are still registered, which leaves the transform watched until
    // the last of them is detached.
    records.ForEach([this](Record& r) {
        if (!r.collider) return;
        Unwatch(*r.collider);
        r.collider->_world = nullptr;
        r.collider->_record = -1;
        if (r.bullet) bullet->Destroy(*r.bullet);
        r.bullet.reset();
    });
    // Colliders still waiting have no record and were missed by the loop above; the handle gives
    // null for one that is gone.
    for (auto& ref : pendingAdd)
        if (Collider* c = ref.Get(); c && c->_world == this) {
            c->_world = nullptr;
            c->_record = -1;
        }
    for (Collider2D* c : colliders2D) c->_world = nullptr;
}

// Static, so it serves every world: each collider leads to its own. It only queues the change.
// Pending colliders are skipped because Build will read their current pose.
void PhysicsWorld::OnTransformChanged(Transform& t) {
    for (auto& comp : t.Object().Components())
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->_world && c->_record >= 0) c->_world->PoseChanged(*c);
}

// ---- Registration -------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& c) {
    // No shape is read yet, so changes made to the collider before the next Sync are still picked
    // up.
    c._world = this;
    c._record = kPending;
    pendingAdd.emplace_back(&c);
}

void PhysicsWorld::Remove(Collider& c) {
    // The entry stays in pendingAdd, and Sync skips it because the record is no longer kPending.
    // If the collider is added again before then, the first entry builds it and the second is
    // skipped.
    if (c._record == kPending) {
        c._record = -1;
        c._world = nullptr;
        return;
    }
    if (c._record < 0) return;
    const auto id = static_cast<uint32_t>(c._record);
    // Read now, since Teardown resets the Bullet object.
    const bool hadBody = records[id].bullet && records[id].bullet->body;
    // Pairs go before the id reaches the free list; otherwise one could end up naming the next
    // collider that gets this id.
    for (uint32_t p : PartnersOf(id)) RemovePair(id, p);
    Teardown(id);
    // This also clears the queue flags, so ids left in rebuildQueue or poseQueue are passed over
    // by Sync.
    records[id] = Record{};
    freeRecords.push_back(id);
    --liveRecords;
    c._record = -1;
    c._world = nullptr;
    Unwatch(c);
    // Another collider of the object may now carry the rigid body.
    if (hadBody)
        for (auto& comp : c.Object().Components())
            if (auto* other = dynamic_cast<Collider*>(comp.get()); other && other->_world == this && other != &c) Rebuild(*other);
}

// The watch belongs to the transform and is shared by all colliders on the object, so it ends only
// with the last registered one.
void PhysicsWorld::Unwatch(Collider& c) {
    for (auto& comp : c.Object().Components())
        if (auto* other = dynamic_cast<Collider*>(comp.get());
            other && other != &c && other->_world == this && other->_record >= 0)
            return;  // the transform still has a registered collider
    c.Tf().Watch(hookId, false);
}

void PhysicsWorld::Rebuild(Collider& c) {
    if (c._record < 0) return;  // pending colliders are built from scratch anyway
    Record& r = records[static_cast<size_t>(c._record)];
    // The flag keeps an id in the queue once, however many properties change before the next Sync.
    if (r.queuedRebuild) return;
    r.queuedRebuild = true;
    rebuildQueue.push_back(static_cast<uint32_t>(c._record));
}

// The collider must already have a record: the index is used unchecked.
void PhysicsWorld::PoseChanged(Collider& c) {
    Record& r = records[static_cast<size_t>(c._record)];
    if (r.queuedPose) return;
    r.queuedPose = true;
    poseQueue.push_back(static_cast<uint32_t>(c._record));
}

void PhysicsWorld::RigidbodyChanged(Rigidbody& rb) {
    // Colliders of the object and of its children: the body decides whether they move.
    std::vector<Collider*> list;
    rb.Object().CollectInChildren<Collider>(true, list);
    for (Collider* c : list)
        if (c->_world == this) Rebuild(*c);
}

uint32_t PhysicsWorld::NewRecord(Collider& c) {
    uint32_t id;
    // Ids are reused, so one kept after Remove may stand for a different collider.
    if (!freeRecords.empty()) {
        id = freeRecords.back();
        freeRecords.pop_back();
    } else {
        id = static_cast<uint32_t>(records.size());
        records.emplace_back();
    }
    records[id].collider = &c;
    ++liveRecords;
    return id;
}

// The first active collider in component order carries the rigid body; with three on one object,
// the other two are built without body parameters.
bool PhysicsWorld::IsPrimaryCollider(const Collider& c) const {
    for (auto& comp : c.Object().Components()) {
        auto* other = dynamic_cast<const Collider*>(comp.get());
        if (!other || !other->IsActiveAndEnabled()) continue;
        return other == &c;
    }
    return false;
}

void PhysicsWorld::SetMoving(uint32_t id, bool isMoving) {
    Record& r = records[id];
    r.moving = isMoving;
    if (isMoving && r.movingSlot < 0) {
        r.movingSlot = static_cast<int32_t>(moving.size());
        moving.push_back(id);
    } else if (!isMoving && r.movingSlot >= 0) {
        // Removal swaps in the last entry: taking 4 out of {4, 7, 9} leaves {9, 7}, and 9 learns
        // its new slot. When the id is itself the last, its slot is set here and then cleared, so
        // the -1 must be written at the end.
        uint32_t last = moving.back();
        moving[static_cast<size_t>(r.movingSlot)] = last;
        records[last].movingSlot = r.movingSlot;
        moving.pop_back();
        r.movingSlot = -1;
    }
}

// Expects a new record or one that Teardown has just emptied, since it inserts or creates without
// looking for an earlier entry.
void PhysicsWorld::Build(uint32_t id) {
    Record& r = records[id];
    Collider& c = *r.collider;
    const ColliderShape local = c.LocalShape();
    const Transform& tf = c.Tf();
    const Vec3 scale = tf.LossyScale();
    r.shape = MakeWorldShape(local, tf);  // reading the pose leaves the transform clean
    r.trigger = c.IsTrigger();
    const bool underBody = UnderBody(c.Object());
    // Promotion is sticky. `_moves` lives on the collider, so it survives Remove, which wipes the
    // record.
    r.promoted = r.promoted || c._moves;
    SetMoving(id, r.promoted || underBody);
    // Only non-mesh triggers outside any body go to the grid, and they get no Bullet object;
    // everything else does.
    r.inGrid = r.trigger && local.kind != ShapeKind::Mesh && !underBody;
    if (r.inGrid) {
        r.bounds = ShapeBounds(r.shape);
        grid.Insert(id, r.bounds);
        return;
    }
    Rigidbody* rb = ActiveBodyOn(c.Object());
    BodyParams params;
    const bool primary = rb && IsPrimaryCollider(c);
    if (primary) {
        params = {rb->_mass, rb->_drag, rb->_angularDrag, rb->_kinematic, rb->_useGravity, rb->_velocity, rb->_angularVelocity};
        if (local.kind == ShapeKind::Mesh && !rb->_kinematic)
            Log::Warning("[Physics] a mesh collider cannot be simulated; it moves as a kinematic body: " + c.Path());
    }
    r.bullet = bullet->Create(id, local, r.shape, scale, primary ? &params : nullptr, r.trigger, r.moving);
    // Teardown dropped the joints of the old body, so a new one has to reopen BuildJoints at the
    // end of Sync.
    if (primary && !joints.empty()) jointsPending = true;
    r.bounds = local.kind == ShapeKind::Mesh ? bullet->GetBounds(*r.bullet) : ShapeBounds(r.shape);
    if (primary && r.bullet->dynamic) {
        // Forces asked for before the body existed.
        if (rb->_pendingImpulse.SqrLength() > 0) bullet->ApplyImpulse(*r.bullet, rb->_pendingImpulse);
        if (rb->_pendingForce.SqrLength() > 0) bullet->ApplyForce(*r.bullet, rb->_pendingForce);
        // Cleared so that a later rebuild does not apply them twice. For a body that is not
        // dynamic they are kept until it becomes so.
        rb->_pendingImpulse = {};
        rb->_pendingForce = {};
    }
}

// Undoes Build but keeps the collider, the id and the promotion, so that Build can follow
// directly. The grid is given the bounds used at insertion, so r.bounds must not change before
// this call.
void PhysicsWorld::Teardown(uint32_t id) {
    Record& r = records[id];
    if (r.inGrid) grid.Remove(id, r.bounds);
    if (r.bullet) {
        // A body's motion survives a rebuild (a kinematic switch, a new collider size).
        if (r.bullet->body && !joints.empty()) DropJointsOf(*r.bullet);
        // The velocities are stored on the Rigidbody, where Build takes them up as parameters;
        // they have to be read before Destroy.
        if (r.bullet->body && r.bullet->dynamic)
            if (Rigidbody* rb = ActiveBodyOn(r.collider->Object())) {
                rb->_velocity = bullet->Velocity(*r.bullet);
                rb->_angularVelocity = bullet->AngularVelocity(*r.bullet);
            }
        bullet->Destroy(*r.bullet);
        r.bullet.reset();
    }
    r.inGrid = false;
    SetMoving(id, false);
}

void PhysicsWorld::Touch(uint32_t id) {
    Record& r = records[id];
    if (r.touched) return;
    r.touched = true;
    touchedQueue.push_back(id);
    // Counts the touched records that were at rest at the time of the touch.
    if (!r.moving) ++touchedResting;
}

void PhysicsWorld::UpdatePose(uint32_t id) {
    Record& r = records[id];
    Collider& c = *r.collider;
    const ColliderShape local = c.LocalShape();
    const Transform& tf = c.Tf();
    WorldShape now = MakeWorldShape(local, tf);
    // Ends notifications that changed nothing, including those caused by WriteBackBodies, which
    // has already stored the new shape.
    if (SamePose(now, r.shape)) return;
    if (r.bullet && r.bullet->mesh) {
        Vec3 s = tf.LossyScale();
        // The limit is on the squared length, so scale changes below about 0.00001 are ignored;
        // going from 1 to 1.001 on one axis gives 0.000001 and rebuilds.
        if ((s - r.bullet->scale).SqrLength() > 1e-10f) {
            // Scale is baked into the triangles.
            r.promoted = r.promoted || !r.moving;
            // The promotion is set before Build, which reads it to decide whether the record is
            // moving.
            Teardown(id);
            Build(id);
            Touch(id);
            return;
        }
    }
    r.shape = now;
    if (!r.moving) {
        // A collider that moves by its transform starts looking for contacts itself; in Bullet it
        // joins the kinematic objects.
        r.promoted = true;
        c._moves = true;
        if (r.bullet) {
            Teardown(id);
            Build(id);
            Touch(id);
            return;
        }
        // A grid trigger stays in the grid and merely joins the moving list.
        SetMoving(id, true);
    }
    if (r.inGrid) {
        // Removal needs the old bounds, so it comes before they are recomputed.
        grid.Remove(id, r.bounds);
        r.bounds = ShapeBounds(r.shape);
        grid.Insert(id, r.bounds);
    } else {
        bullet->SetPose(*r.bullet, r.shape);
        r.bounds = r.bullet->mesh ? bullet->GetBounds(*r.bullet) : ShapeBounds(r.shape);
    }
    Touch(id);
}

void PhysicsWorld::Sync() {
    // A call that arrives while the queues are being worked through returns at once instead of
    // starting over.
    if (syncing) return;
    syncing = true;
    if (!pendingAdd.empty()) {
        std::vector<Ref<Collider>> adds;
        // Swapping the queue out means that anything added during the loop waits for the next Sync
        // and cannot disturb the iteration.
        adds.swap(pendingAdd);
        for (size_t i = 0; i < adds.size(); ++i) {
            PrefetchAhead(adds, i);
            Collider* c = adds[i].Get();
            // Skips colliders that are gone, were removed while waiting, or were already built
            // from an earlier entry.
            if (!c || c->_world != this || c->_record != kPending) continue;
            uint32_t id = NewRecord(*c);
            c->_record = static_cast<int32_t>(id);
            c->Tf().Watch(hookId, true);
            Build(id);
            Touch(id);
        }
    }
    if (!rebuildQueue.empty()) {
        std::vector<uint32_t> q;
        q.swap(rebuildQueue);
        for (uint32_t id : q) {
            Record& r = records[id];
            if (!r.collider || !r.queuedRebuild) continue;
            r.queuedRebuild = false;
            r.queuedPose = false;  // the rebuild reads the pose too
            Teardown(id);
            Build(id);
            Touch(id);
        }
    }
    if (!poseQueue.empty()) {
        std::vector<uint32_t> q;
        q.swap(poseQueue);
        for (uint32_t id : q) {
            Record& r = records[id];
            if (!r.collider || !r.queuedPose) continue;
            r.queuedPose = false;
            UpdatePose(id);
        }
    }
    // Joints come last because they need the bodies built above.
    if (jointsPending) BuildJoints();
    syncing = false;
}

void PhysicsWorld::WriteBackBodies() {
    for (uint32_t id : std::vector<uint32_t>(moving)) {
        Record& r = records[id];
        // Kinematic bodies follow their transforms, so only dynamic ones are read back, and
        // sleeping ones have nothing new to report.
        if (!r.bullet || !r.bullet->dynamic || !bullet->IsAwake(*r.bullet)) continue;
        Vec3 p;
        Quat q;
        bullet->GetPose(*r.bullet, p, q);
        Transform& tf = r.collider->Tf();
        // The body sits at the collider's centre; the object's origin is offset from it.
        const Vec3 offset = q * Vec3::Scale(r.collider->Center(), tf.LossyScale());
        // With a centre of (0, 1, 0), a scale of 2 and no rotation, a body at height 5 puts the
        // object's origin at 3.
        tf.SetPositionAndRotation(p - offset, q);
        // Storing the shape here makes the pose change queued by this move end early in
        // UpdatePose, so it is not sent back to Bullet.
        r.shape = MakeWorldShape(r.collider->LocalShape(), tf);
        r.bounds = ShapeBounds(r.shape);
        Touch(id);
    }
}

void PhysicsWorld::Step(float dt) {
    Sync();
    if (bullet->DynamicBodyCount() > 0) {
        // Saved before the step, because Bullet changes the velocities while it resolves contacts.
        preStepVelocity.clear();
        for (uint32_t id : moving)
            if (const Record& r = records[id]; r.bullet && r.bullet->dynamic) preStepVelocity[id] = bullet->Velocity(*r.bullet);
        bullet->Step(dt);
        WriteBackBodies();
        Sync();  // colliders riding on the bodies (children) moved too
    }
    // Pairs are updated and dispatched even when no dynamic body exists, since triggers and
    // colliders moved by their transforms still meet.
    ++stepCount;
    UpdatePairs();
    CollectCollisions();
    Step2D();
    Dispatch();
}

// The record owns the result, and a later rebuild or removal destroys it, so it should not be
// kept. Null means that no registered collider of the object carries a body.
PhysicsDetail::BulletObject* PhysicsWorld::BodyOf(const Rigidbody& rb) {
    Sync();  // a body asked for right after it was added exists already
    for (auto& comp : rb.Object().Components())
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->_world == this && c->_record >= 0) {
            Record& r = records[static_cast<size_t>(c->_record)];
            if (r.bullet && r.bullet->body) return r.bullet.get();
        }
    return nullptr;
}

}  // namespace Platform
