#pragma once
// Walks its object over the navigation mesh, in a crowd that avoids other agents. The crowd runs
// once per frame after OnFrame and moves the object's transform. Without a mesh the agent stays
// where it is and keeps its destination for when a mesh comes.
#include <cstdint>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Platform {

struct NavWorld;

class NavAgent : public Component {
public:
    // False when the destination is not near the mesh (the agent then has no path).
    bool SetDestination(Vec3 destination);
    Vec3 Destination() const { return _destination; }
    void ResetPath();
    bool HasPath() const;
    bool PathPending() const;
    // Along the path; 0 without one.
    float RemainingDistance() const;
    // The next corner of the path (the destination on its last leg), or the agent's position.
    Vec3 SteeringTarget() const;
    Vec3 Velocity() const;
    bool IsOnNavMesh() const { return _crowdIndex >= 0; }

    // Moves by `offset` along the mesh surface, stopping at its edges.
    void MoveBy(Vec3 offset);
    // Teleports to the nearest point of the mesh; false when there is none near.
    bool Warp(Vec3 position);

    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped);
    float Speed() const { return _speed; }
    void SetSpeed(float s);
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float a);
    float AngularSpeed() const { return _angularSpeed; }  // degrees per second
    void SetAngularSpeed(float a) { _angularSpeed = a; }
    float Radius() const { return _radius; }
    void SetRadius(float r);
    float Height() const { return _height; }
    void SetHeight(float h);
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float d) { _stoppingDistance = d; }
    // 0 is the most important; kept for the avoidance of the crowd.
    int AvoidancePriority() const { return _avoidancePriority; }
    void SetAvoidancePriority(int p) { _avoidancePriority = p; }
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool on) { _updateRotation = on; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend struct NavWorld;
    static NavWorld* World();
    void ParamsChanged();

    Vec3 _destination;
    bool _hasDestination = false;
    bool _stopped = false;
    bool _arrived = false;  // within the stopping distance: the crowd's target is released
    // Stuck near its destination: walks on without the crowd's avoidance until the next one.
    bool _avoidanceRelaxed = false;
    int _stuckFrames = 0;
    float _speed = 3.5f;
    float _acceleration = 8;
    float _angularSpeed = 120;
    float _radius = 0.5f;
    float _height = 2;
    float _stoppingDistance = 0;
    int _avoidancePriority = 50;
    bool _updateRotation = true;
    bool _paramsDirty = true;
    int _crowdIndex = -1;
    Vec3 _lastWritten;  // where the crowd last put the object; anything else is a teleport
    bool _registered = false;
};

}  // namespace Platform
