#pragma once
// Bounding spheres tested against a camera's frustum. The group reads the caller's sphere array
// (it keeps the pointer, so the caller edits spheres in place) and tells, by index, which spheres
// became visible or invisible. It is updated once per frame by the culling server, after the late
// frame, or on demand with Update().
#include <functional>
#include <vector>

#include "platform/render/BoundingSphere.h"
#include "platform/render/Camera.h"
#include "platform/scene/Handle.h"

namespace Platform {

class CullingServer;

class CullingGroup {
public:
    using StateChanged = std::function<void(const CullingGroupEvent&)>;

    // Joins the current culling server, if one is installed.
    CullingGroup();
    ~CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    Camera* TargetCamera() const { return _camera.Get(); }
    void SetTargetCamera(Camera* camera) { _camera = camera; }

    // `spheres` must outlive the group or be replaced; `length` bounds every later count.
    void SetBoundingSpheres(BoundingSphere* spheres, int length);
    // Spheres [0, count) take part. Spheres dropped by a smaller count become invisible silently.
    void SetBoundingSphereCount(int count);
    int BoundingSphereCount() const { return _count; }

    void SetStateChangedCallback(StateChanged callback) { _onStateChanged = std::move(callback); }

    // As of the last update; false for an index outside the count.
    bool IsVisible(int index) const;
    // Tests every sphere against the target camera now and reports the changes.
    void Update();
    // Leaves the server and forgets the spheres and the callback.
    void Dispose();

private:
    friend class CullingServer;

    CullingServer* _server = nullptr;
    Ref<Camera> _camera;
    BoundingSphere* _spheres = nullptr;
    int _length = 0;
    int _count = 0;
    std::vector<bool> _visible;
    StateChanged _onStateChanged;
    bool _enabled = true;
    bool _disposed = false;
};

}  // namespace Platform
