/*
 * Keeps each active camera in the engine's registry with a stamp that grows per activation, and
 * moves the camera's object when asked for a pose. A target that is a group is refreshed before
 * its position is read, or the camera would chase an old centre.
 */
#include "platform/rig/VirtualCamera.h"

#include "platform/rig/FollowOffset.h"
#include "platform/rig/TargetGroup.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {
uint64_t& NextStamp() {
    static uint64_t stamp = 0;
    return stamp;
}
}  // namespace

void VirtualCamera::OnActivate() {
    // Pre-increment makes the first stamp 1, leaving 0 for a camera never activated.
    _stamp = ++NextStamp();
    Engine::Current().Service<VirtualCameraRegistry>().Add(*this);
}

void VirtualCamera::OnDeactivate() { Engine::Current().Service<VirtualCameraRegistry>().Remove(*this); }

FollowOffset* VirtualCamera::Transposer() const { return Object().Get<FollowOffset>(); }

void VirtualCamera::UpdatePose(float delta) {
    Transform& tf = Tf();
    if (SceneObject* f = follow.Get()) {
        if (auto* group = f->Get<TargetGroup>()) group->Refresh();
        Vec3 target = f->Tf().Position();
        if (FollowOffset* t = Transposer()) {
            // The first placement snaps: damping starts from where the camera should be.
            tf.SetPosition(t->Place(_placed ? tf.Position() : target + t->followOffset, target, delta));
            _placed = true;
        }
    }
    // Aiming comes after the move because the direction depends on where the camera now stands.
    if (SceneObject* l = lookAt.Get()) {
        if (auto* group = l->Get<TargetGroup>()) group->Refresh();
        tf.LookAt(l->Tf().Position());
    }
}

Vec3 VirtualCamera::Position() const { return Tf().Position(); }
Quat VirtualCamera::Rotation() const { return Tf().Rotation(); }

}  // namespace Platform
