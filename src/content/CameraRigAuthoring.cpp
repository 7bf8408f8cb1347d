/*
 * Creates one root object with the camera manager on it, and under it the rendering camera and two
 * virtual cameras that follow the same target. The virtual cameras describe views; the controller
 * on the rendering camera passes the resulting lens on to the real camera. The manager's
 * references are filled in last, once all the parts exist.
 */
#include "content/CameraRigAuthoring.h"

#include "game/MyCamera.h"
#include "platform/render/Camera.h"
#include "platform/rig/FollowOffset.h"
#include "platform/rig/RigController.h"
#include "platform/rig/VirtualCamera.h"
#include "platform/scene/SceneObject.h"

namespace CustomGame {
namespace {

using Platform::SceneObject;

// Sets up position and lens only. The direction of view is left to the caller, because one view
// looks at the target and the other has a fixed rotation.
Platform::VirtualCamera& VirtualCameraObject(const char* name, Platform::Transform& parent, SceneObject& target,
                                             float fieldOfView, Platform::Vec3 offset, Platform::Vec3 damping) {
    SceneObject& o = SceneObject::Create(name, &parent);
    auto& vcam = o.AddComponent<Platform::VirtualCamera>();
    vcam.follow = target;
    vcam.lens.fieldOfView = fieldOfView;
    auto& follow = o.AddComponent<Platform::FollowOffset>();
    follow.followOffset = offset;
    follow.damping = damping;
    return vcam;
}

}  // namespace

MyCamera& BuildCameraRig(Platform::Transform* parent, SceneObject& target, const CameraRigLayout& layout) {
    SceneObject& root = SceneObject::Create("Camera", parent);
    auto& manager = root.AddComponent<MyCamera>();

    SceneObject& render = SceneObject::Create("Main Camera", &root.Tf());
    render.SetTag(Platform::Camera::kMainCameraTag);
    auto& camera = render.AddComponent<Platform::Camera>();
    // The same field of view as the play view's lens, so the camera already matches that view
    // before a lens is applied.
    camera.SetFieldOfView(layout.followFieldOfView);
    auto& brain = render.AddComponent<Platform::RigController>();
    brain.defaultBlendSeconds = layout.blendSeconds;
    // Holds a Ref and checks it on each call, because the callback is stored and could be called
    // when the camera no longer exists.
    brain.applyLens = [cam = Platform::Ref<Platform::Camera>(camera)](const Platform::CameraLens& lens) {
        if (Platform::Camera* c = cam.Get()) {
            c->SetFieldOfView(lens.fieldOfView);
            c->SetOrthographicSize(lens.orthographicSize);
        }
    };

    Platform::VirtualCamera& follow =
        VirtualCameraObject("VcamFollow", root.Tf(), target, layout.followFieldOfView, layout.followOffset, layout.followDamping);
    follow.lookAt = target;
    // Straight above the target, so it looks straight down rather than at it (a look-at would be degenerate).
    Platform::VirtualCamera& dezoom =
        VirtualCameraObject("VcamDezoom", root.Tf(), target, layout.dezoomFieldOfView, {0, layout.dezoomHeight, 0}, {});
    // A pitch of 90 degrees; with no sideways offset and no damping given, the target stays in the
    // middle of the view.
    dezoom.Tf().SetRotation(Platform::Quat::Euler(90, 0, 0));
    // Starts inactive, which leaves the play view as the only active one.
    dezoom.Object().SetActive(false);

    manager.CamCurrent = camera;
    manager.VcamBrain = brain;
    manager.VcamFollow = follow;
    manager.VcamDezoom = dezoom;
    return manager;
}

}  // namespace CustomGame
