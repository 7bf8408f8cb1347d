#pragma once
// On the rendering camera: follows the most recently activated virtual camera and blends to a
// newly activated one over the blend time (smooth in and out).
#include <functional>

#include "platform/rig/VirtualCamera.h"
#include "platform/scene/Component.h"

namespace Platform {

class RigController : public Component {
public:
    float defaultBlendSeconds = 2;
    // Receives the blended lens each frame (the rendering camera wires its field of view here).
    std::function<void(const CameraLens&)> applyLens;

    VirtualCamera* Live() const { return _live.Get(); }
    bool IsBlending() const { return _blendTime < _blendDuration; }
    // Places the camera; runs in the late frame, after everything has moved.
    void UpdateRig(float delta);

protected:
    void OnLateFrame() override;

private:
    Ref<VirtualCamera> _live;
    Vec3 _fromPos{};
    Quat _fromRot{};
    CameraLens _fromLens{};
    CameraLens _lens{};
    float _blendTime = 0;
    float _blendDuration = 0;
};

}  // namespace Platform
