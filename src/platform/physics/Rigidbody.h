#pragma once
// Gives the collider on the same object mass and motion. A kinematic body follows its transform;
// a dynamic one is moved by the simulation, which writes its pose back to the transform.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Platform {

struct PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
public:
    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;  // radians per second
    void SetAngularVelocity(Vec3 velocity);

    // Force and Acceleration act over the next physics step; Impulse and VelocityChange at once.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddImpulse(Vec3 impulse) { AddForce(impulse, ForceMode::Impulse); }

    bool IsSleeping() const;

    // Rigid bodies active and enabled anywhere: while there are none, no collider can be under one.
    static int ActiveCount() { return ActiveBodies(); }

    ~Rigidbody() override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend struct PhysicsWorld;
    static PhysicsWorld* WorldOf();
    static int& ActiveBodies();
    void Changed();  // colliders of this object are rebuilt at the next sync

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _kinematic = false;
    bool _useGravity = true;
    // Kept while no simulated body exists yet, handed over when it is built.
    Vec3 _velocity;
    Vec3 _angularVelocity;
    Vec3 _pendingForce;
    Vec3 _pendingImpulse;
    bool _counted = false;  // in ActiveBodies()
};

}  // namespace Platform
