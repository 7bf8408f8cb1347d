// The joints of the physics server: registration, the frame captured at the first build, and
// the rebuild that follows the bodies' own rebuilds.
#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

using namespace PhysicsDetail;

namespace {

// The shortest rotation taking unit vector `from` to `to`.
Quat FromTo(Vec3 from, Vec3 to) {
    const float d = std::clamp(Vec3::Dot(from, to), -1.0f, 1.0f);
    Vec3 axis = Vec3::Cross(from, to);
    if (axis.SqrLength() < 1e-12f) {
        if (d > 0) return Quat::Identity();
        // Opposite: half a turn about any perpendicular.
        axis = std::fabs(from.x) < 0.9f ? Vec3::Cross(from, {1, 0, 0}) : Vec3::Cross(from, {0, 1, 0});
    }
    return Quat::AngleAxis(std::acos(d) * 180.0f / 3.14159265f, axis.Normalized());
}

}  // namespace

void PhysicsWorld::AddJoint(Joint& j) {
    j._world = this;
    joints.push_back(&j);
    jointsPending = true;
}

void PhysicsWorld::DropJoint(Joint& j) {
    if (j._built) bullet->DestroyJoint(*j._built);
    j._built.reset();
    jointsPending = true;
}

void PhysicsWorld::RemoveJoint(Joint& j) {
    DropJoint(j);
    std::erase(joints, &j);
    j._world = nullptr;
}

void PhysicsWorld::DropJointsOf(const BulletObject& body) {
    for (Joint* j : joints)
        if (j->_built && bullet->JointUses(*j->_built, body)) DropJoint(*j);
}

BulletObject* PhysicsWorld::FindBody(const Rigidbody& rb) {
    if (!rb.IsActiveAndEnabled()) return nullptr;
    for (auto& comp : rb.Object().Components())
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->_world == this && c->_record >= 0) {
            Record& r = records[static_cast<size_t>(c->_record)];
            if (r.bullet && r.bullet->body) return r.bullet.get();
        }
    return nullptr;
}

void PhysicsWorld::BuildJoints() {
    jointsPending = false;
    for (Joint* j : joints) {
        if (j->_built) continue;
        const Rigidbody* own = j->Object().Get<Rigidbody>();
        BulletObject* a = own ? FindBody(*own) : nullptr;
        if (!a) continue;
        // A partner that is gone (or not simulated yet) holds nothing: the joint waits, it does
        // not turn into a joint to the world.
        const Rigidbody* other = j->connectedBody.Get();
        if (j->connectedBody.IsSet() && !other) continue;
        BulletObject* b = other ? FindBody(*other) : nullptr;
        if (other && !b) continue;
        // Between two bodies that do not move a joint has nothing to do.
        if (!a->dynamic && !(b && b->dynamic)) continue;
        const Transform& ta = j->Tf();
        const Vec3 pa = ta.Position();
        const Quat ra = ta.Rotation();
        if (!j->_captured) {
            const Vec3 primary = j->Kind() == JointKind::Hinge ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
            const Vec3 axis = j->axis.SqrLength() > 1e-12f ? j->axis.Normalized() : Vec3{1, 0, 0};
            const Vec3 worldAnchor = ta.TransformPoint(j->anchor);
            j->_framePosA = ra.Inverse() * (worldAnchor - pa);
            j->_frameRotA = FromTo(primary, axis);
            const Quat worldRot = ra * j->_frameRotA;
            if (other) {
                const Quat rb = other->Tf().Rotation();
                j->_framePosB = rb.Inverse() * (worldAnchor - other->Tf().Position());
                j->_frameRotB = rb.Inverse() * worldRot;
            } else {
                j->_framePosB = worldAnchor;
                j->_frameRotB = worldRot;
            }
            j->_captured = true;
        }
        JointFrames f;
        f.posA = pa + ra * j->_framePosA;
        f.rotA = ra * j->_frameRotA;
        if (other) {
            const Quat rb = other->Tf().Rotation();
            f.posB = other->Tf().Position() + rb * j->_framePosB;
            f.rotB = rb * j->_frameRotB;
        } else {
            f.posB = j->_framePosB;
            f.rotB = j->_frameRotB;
        }
        j->_built = bullet->CreateJoint(*j, *a, b, f);
    }
}

}  // namespace Platform
