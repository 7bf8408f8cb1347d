#pragma once
// The lawn game's camera objects: the rendering camera with the rig's controller, the play view
// framing a target (the crew's target group) from behind and above, and the pulled-back end view
// looking straight down on it. Returns the camera manager that switches between them.
#include "platform/math/Vec.h"

namespace Platform {
class SceneObject;
class Transform;
}  // namespace Platform

namespace CustomGame {

class MyCamera;

struct CameraRigLayout {
    Platform::Vec3 followOffset{0, 14, -10};
    Platform::Vec3 followDamping{0.25f, 0.25f, 0.25f};
    float followFieldOfView = 50;
    float dezoomFieldOfView = 50;
    float dezoomHeight = 65.57f;  // until the level's own height replaces it
    float blendSeconds = 2;
};

MyCamera& BuildCameraRig(Platform::Transform* parent, Platform::SceneObject& target, const CameraRigLayout& layout = {});

}  // namespace CustomGame
