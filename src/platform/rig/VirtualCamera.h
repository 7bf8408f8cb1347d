#pragma once
// A camera pose proposal: enabled through its object; follows a target through its FollowOffset
// component, looks at a target, and carries the lens it wants.
#include <vector>

#include "platform/math/Quat.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"

namespace Platform {

class FollowOffset;

struct CameraLens {
    float fieldOfView = 60;  // vertical, degrees
    float orthographicSize = 5;
};

class VirtualCamera : public Component {
public:
    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;
    CameraLens lens;

    FollowOffset* Transposer() const;  // the follow-offset component on this object, if any
    // Moves this camera's object for this frame and returns its pose.
    void UpdatePose(float delta);
    Vec3 Position() const;
    Quat Rotation() const;
    uint64_t ActivationStamp() const { return _stamp; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    uint64_t _stamp = 0;
    bool _placed = false;
};

// The virtual cameras active in an engine; the live one is the most recently activated.
class VirtualCameraRegistry : public EngineService {
public:
    explicit VirtualCameraRegistry(Engine&) {}
    void Add(VirtualCamera& v) { _active.push_back(&v); }
    void Remove(VirtualCamera& v) { std::erase(_active, &v); }
    VirtualCamera* Live() const {
        VirtualCamera* best = nullptr;
        for (VirtualCamera* v : _active)
            if (!best || v->ActivationStamp() > best->ActivationStamp()) best = v;
        return best;
    }

private:
    std::vector<VirtualCamera*> _active;
};

}  // namespace Platform
