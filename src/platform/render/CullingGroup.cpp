/*
 * Tracks which of the caller's spheres touch the camera frustum and reports the changes. Each
 * update compares the fresh test results with the stored visibility flags, saves the new flags,
 * then delivers the collected events. Setting an array comes before setting a count, since the
 * count is clamped to the array's length.
 */
#include "platform/render/CullingGroup.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/CullingServer.h"

namespace Platform {

CullingGroup::CullingGroup() : _server(CullingServer::Current()) {
    if (_server) _server->Add(*this);
}

CullingGroup::~CullingGroup() { Dispose(); }

// Safe to repeat, as the server pointer is cleared after leaving. The disposed flag also ends the
// event loop in Update() when a callback disposes the group.
void CullingGroup::Dispose() {
    if (_server) _server->Remove(*this);
    _server = nullptr;
    _spheres = nullptr;
    _length = _count = 0;
    _visible.clear();
    _onStateChanged = nullptr;
    _disposed = true;
}

void CullingGroup::SetBoundingSpheres(BoundingSphere* spheres, int length) {
    _spheres = spheres;
    _length = spheres ? std::max(0, length) : 0;
    // New spheres all start invisible, so the next update reports those in view as newly visible.
    _visible.assign(static_cast<size_t>(_length), false);
    _count = std::min(_count, _length);
}

void CullingGroup::SetBoundingSphereCount(int count) {
    if (count < 0 || count > _length) {
        Log::Error("[CullingGroup] sphere count " + std::to_string(count) + " is outside the array of " +
                   std::to_string(_length) + " spheres");
        count = std::clamp(count, 0, _length);
    }
    // Cleared so that raising the count again later starts these spheres as invisible.
    for (int i = count; i < _count; ++i) _visible[static_cast<size_t>(i)] = false;
    _count = count;
}

bool CullingGroup::IsVisible(int index) const { return index >= 0 && index < _count && _visible[static_cast<size_t>(index)]; }

void CullingGroup::Update() {
    Camera* cam = _camera.Get();
    if (!cam || !_spheres) return;
    const auto planes = cam->FrustumPlanes();
    std::vector<CullingGroupEvent> changes;
    for (int i = 0; i < _count; ++i) {
        const BoundingSphere& s = _spheres[i];
        bool inside = true;
        // A sphere is out once its centre lies more than its radius behind one plane: with radius
        // 2, a distance of -1.5 stays in and -2.5 is out. Near frustum corners this can keep a
        // sphere that is slightly outside.
        for (const Plane& p : planes)
            if (p.GetDistanceToPoint(s.position) < -s.radius) {
                inside = false;
                break;
            }
        const bool was = _visible[static_cast<size_t>(i)];
        if (inside == was) continue;
        _visible[static_cast<size_t>(i)] = inside;
        changes.push_back({i, inside, was});
    }
    // The state is settled before anyone hears of it, so a callback reads consistent answers.
    for (const CullingGroupEvent& e : changes) {
        if (_disposed || !_onStateChanged) break;
        StateChanged callback = _onStateChanged;  // the callback may replace itself
        callback(e);
    }
}

}  // namespace Platform
