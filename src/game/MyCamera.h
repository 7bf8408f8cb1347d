#pragma once
// The lawn game's camera manager. The rig moves the camera: a follow virtual camera frames the
// crew during play and a pulled-back one takes over for the end of a level, high above its
// target. This manager only switches between the two and sets the height of the pulled-back view;
// it applies no shake offset.
#include "input/BaseCameraManager.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"
#include "platform/scene/Handle.h"

namespace Platform {
class FollowOffset;
class RigController;
class SceneObject;
class VirtualCamera;
}  // namespace Platform

namespace CustomGame {

class MyCamera : public Core::BaseCameraManager {
public:
    static constexpr const char* kMsgMissingVcam = "[MyCamera] VcamFollow or VcamDezoom is not set";
    static constexpr const char* kMsgNoTransposer = "[MyCamera] VcamDezoom has no FollowOffset: the end view keeps its height";

    // Authored. The first four and `offset` are kept for the scenes that set them; nothing reads them.
    float SpeedLerpPosition = 0.05f;
    float SpeedSlerpRot = 2;
    Platform::Ref<Platform::SceneObject> TsfmWanted;
    Platform::Ref<Platform::RigController> VcamBrain;
    Platform::Ref<Platform::VirtualCamera> VcamFollow;
    Platform::Ref<Platform::VirtualCamera> VcamDezoom;
    Platform::Vec3 offset{};

    // Base Init, then the play view; keeps the dezoom camera's follow offset; then Reset.
    void Init(Core::BaseGameManager& gameCustom) override;
    // Back to the play view; the base reset is not run.
    void Reset() override;
    bool DoUpdate() override;
    // The end view: the dezoom camera `yOffset` straight above its target (the level's grass manager's yOffset).
    void goToDezoomCam(float yOffset);
    void DoUpdateGameCam() {}

    Platform::FollowOffset* Transposer() const { return _transposer.Get(); }
    bool IsInDezoomView() const;

private:
    void SetView(bool dezoom);

    Platform::Ref<Platform::FollowOffset> _transposer;
};

}  // namespace CustomGame
