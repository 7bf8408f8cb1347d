/*
 * Stores a body's settings and routes its motion either to the simulated Bullet body or to fields
 * of its own. Setters that affect how the body is built store the value and tell the world through
 * Changed. Velocities and forces go straight to an existing body instead, with no rebuild.
 * Activation, deactivation and destruction together keep the global count of active bodies.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsServer.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace Platform {

using namespace PhysicsDetail;

PhysicsWorld* Rigidbody::WorldOf() {
    PhysicsServer* s = PhysicsServer::Current();
    return s ? &s->World() : nullptr;
}

void Rigidbody::Changed() {
    if (PhysicsWorld* w = WorldOf()) w->RigidbodyChanged(*this);
}

void Rigidbody::SetMass(float mass) {
    // Negative mass becomes 0, and BulletWorld::Create does not simulate a body of mass 0 as
    // dynamic.
    _mass = mass < 0 ? 0 : mass;
    Changed();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (_kinematic == kinematic) return;
    _kinematic = kinematic;
    Changed();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (_useGravity == useGravity) return;
    _useGravity = useGravity;
    Changed();
}

void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    Changed();
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    Changed();
}

// A dynamic body is asked for its live velocity, which the simulation keeps changing; otherwise
// the stored value is returned.
Vec3 Rigidbody::Velocity() const {
    if (PhysicsWorld* w = WorldOf())
        if (BulletObject* b = w->BodyOf(*this); b && b->dynamic) return w->bullet->Velocity(*b);
    return _velocity;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    _velocity = velocity;
    if (PhysicsWorld* w = WorldOf())
        if (BulletObject* b = w->BodyOf(*this)) w->bullet->SetVelocity(*b, velocity);
}

Vec3 Rigidbody::AngularVelocity() const {
    if (PhysicsWorld* w = WorldOf())
        if (BulletObject* b = w->BodyOf(*this); b && b->dynamic) return w->bullet->AngularVelocity(*b);
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    _angularVelocity = velocity;
    if (PhysicsWorld* w = WorldOf())
        if (BulletObject* b = w->BodyOf(*this)) w->bullet->SetAngularVelocity(*b, velocity);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (_kinematic) return;  // kinematic bodies follow their transform only
    // Everything is reduced to an impulse or a continuous force. With mass 2, an Acceleration of 3
    // becomes a force of 6, and a VelocityChange of 3 an impulse of 6.
    Vec3 impulse, continuous;
    switch (mode) {
        case ForceMode::Force: continuous = force; break;
        case ForceMode::Acceleration: continuous = force * _mass; break;
        case ForceMode::Impulse: impulse = force; break;
        case ForceMode::VelocityChange: impulse = force * _mass; break;
    }
    PhysicsWorld* w = WorldOf();
    BulletObject* b = w ? w->BodyOf(*this) : nullptr;
    if (b && b->dynamic) {
        if (impulse.SqrLength() > 0) w->bullet->ApplyImpulse(*b, impulse);
        if (continuous.SqrLength() > 0) w->bullet->ApplyForce(*b, continuous);
        return;
    }
    // With no dynamic body yet, calls add up here instead of replacing one another.
    _pendingImpulse += impulse;
    _pendingForce += continuous;
}

bool Rigidbody::IsSleeping() const {
    if (PhysicsWorld* w = WorldOf())
        if (BulletObject* b = w->BodyOf(*this); b && b->dynamic) return !w->bullet->IsAwake(*b);
    return false;
}

int& Rigidbody::ActiveBodies() {
    static int count = 0;
    return count;
}

Rigidbody::~Rigidbody() {
    // The _counted flag makes each body count at most once, so a body destroyed while still active
    // is taken off here, and one already deactivated is not taken off twice.
    if (_counted) --ActiveBodies();
}

void Rigidbody::OnActivate() {
    if (!_counted) ++ActiveBodies();
    _counted = true;
    Changed();
}

void Rigidbody::OnDeactivate() {
    if (_counted) --ActiveBodies();
    _counted = false;
    Changed();
}

}  // namespace Platform
