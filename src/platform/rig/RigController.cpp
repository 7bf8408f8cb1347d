/*
 * Moves this object to the live virtual camera's pose each late frame, blending position, rotation
 * and lens when the live camera changes.
 */
#include "platform/rig/RigController.h"

#include "platform/time/Time.h"

namespace Platform {

void RigController::OnLateFrame() { UpdateRig(Time::frameDelta()); }

void RigController::UpdateRig(float delta) {
    VirtualCamera* best = Engine::Current().Service<VirtualCameraRegistry>().Live();
    if (!best) return;
    Transform& tf = Tf();
    if (best != _live.Get()) {
        // The first camera ever adopted gets a zero duration, so the rig snaps to it.
        bool first = !_live.IsSet();
        _live = best;
        // Starting from the rig's present pose, not the old camera's, keeps a switch in mid-blend
        // from jumping.
        _fromPos = tf.Position();
        _fromRot = tf.Rotation();
        _fromLens = _lens;
        _blendTime = 0;
        _blendDuration = first ? 0 : defaultBlendSeconds;
    }
    best->UpdatePose(delta);
    _blendTime += delta;
    float t = _blendDuration > 0 ? Mathf::Clamp01(_blendTime / _blendDuration) : 1.0f;
    // For example, t = 0.25 gives s of about 0.156.
    float s = t * t * (3 - 2 * t);  // smooth in and out
    tf.SetPosition(Vec3::Lerp(_fromPos, best->Position(), s));
    tf.SetRotation(Quat::Slerp(_fromRot, best->Rotation(), s));
    _lens.fieldOfView = Mathf::LerpUnclamped(_fromLens.fieldOfView, best->lens.fieldOfView, s);
    _lens.orthographicSize = Mathf::LerpUnclamped(_fromLens.orthographicSize, best->lens.orthographicSize, s);
    if (applyLens) applyLens(_lens);
}

}  // namespace Platform
