// Joints on Bullet's constraints: a cone-twist constraint and a hinge, framed in each body.
#include <numbers>

#include "platform/physics/bullet/BulletWorld.h"

namespace Platform::PhysicsDetail {
namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180;
// Of a joint's drift, the share corrected each step: more than a contact's, so that a limb pressed
// into the ground by the body stays on its socket.
constexpr float kLinearErp = 0.8f;

btTransform Frame(Vec3 p, Quat q) { return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(p)); }

// A world frame seen from a body.
btTransform InBody(const btRigidBody& body, Vec3 p, Quat q) { return body.getWorldTransform().inverse() * Frame(p, q); }

}  // namespace

std::unique_ptr<BulletJoint> BulletWorld::CreateJoint(const Joint& joint, BulletObject& a, BulletObject* b,
                                                      const JointFrames& f) {
    auto j = std::make_unique<BulletJoint>();
    btRigidBody& ra = *a.body;
    btRigidBody* rb = b ? b->body : nullptr;
    j->a = &ra;
    j->b = rb;
    const btTransform inA = InBody(ra, f.posA, f.rotA);
    // Held to the world: Bullet's shared fixed body, at the identity, carries the world frame.
    btRigidBody& other = rb ? *rb : btTypedConstraint::getFixedBody();
    const btTransform inB = rb ? InBody(*rb, f.posB, f.rotB) : Frame(f.posB, f.rotB);
    if (joint.Kind() == JointKind::Hinge) {
        const auto& hinge = static_cast<const HingeJoint&>(joint);
        auto c = std::make_unique<btHingeConstraint>(ra, other, inA, inB, false);
        // A firmer limit than the default: a landing does not fold an elbow backwards.
        if (hinge.useLimits) c->setLimit(hinge.minAngle * kRadians, hinge.maxAngle * kRadians, 0.9f, 0.6f, 0.5f);
        c->setParam(BT_CONSTRAINT_ERP, kLinearErp);
        c->setParam(BT_CONSTRAINT_STOP_ERP, kLinearErp);
        j->constraint = std::move(c);
    } else {
        const auto& cone = static_cast<const ConeTwistJoint&>(joint);
        auto c = std::make_unique<btConeTwistConstraint>(ra, other, inA, inB);
        c->setLimit(cone.swing1 * kRadians, cone.swing2 * kRadians, cone.twist * kRadians);
        for (int axis = 0; axis < 3; ++axis) c->setParam(BT_CONSTRAINT_ERP, kLinearErp, axis);
        j->constraint = std::move(c);
    }
    // More solver passes than contacts get: a limb landing hard stays on its socket.
    j->constraint->setOverrideNumSolverIterations(15);
    _world->addConstraint(j->constraint.get(), !joint.enableCollision);
    ra.activate(true);
    if (rb) rb->activate(true);
    return j;
}

void BulletWorld::DestroyJoint(BulletJoint& j) {
    if (!j.constraint) return;
    _world->removeConstraint(j.constraint.get());
    j.constraint.reset();
}

float BulletWorld::HingeAngle(const BulletJoint& j) const {
    auto* hinge = dynamic_cast<btHingeConstraint*>(j.constraint.get());
    return hinge ? hinge->getHingeAngle() / kRadians : 0.0f;
}

}  // namespace Platform::PhysicsDetail
