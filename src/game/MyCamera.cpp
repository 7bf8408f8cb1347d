/*
 * Switches between two virtual cameras by activating one scene object and deactivating the other.
 * Init keeps the dezoom camera's FollowOffset, which goToDezoomCam writes later, so Init has to
 * run before the end view can take its height. The current view is read back from the dezoom
 * object's active flag; no separate state is stored.
 */
#include "game/MyCamera.h"

#include "platform/log/Log.h"
#include "platform/rig/FollowOffset.h"
#include "platform/rig/VirtualCamera.h"
#include "platform/scene/SceneObject.h"

namespace CustomGame {

void MyCamera::Init(Core::BaseGameManager& gameCustom) {
    BaseCameraManager::Init(gameCustom);
    SetView(false);
    if (Platform::VirtualCamera* dezoom = VcamDezoom.Get()) {
        _transposer = dezoom->Transposer();
        if (!_transposer) Platform::Log::Error(kMsgNoTransposer);
    }
    Reset();
}

void MyCamera::Reset() { SetView(false); }

bool MyCamera::DoUpdate() {
    BaseCameraManager::DoUpdate();
    return true;
}

void MyCamera::goToDezoomCam(float yOffset) {
    SetView(true);
    if (Platform::FollowOffset* t = _transposer.Get()) t->followOffset = {0, yOffset, 0};
}

bool MyCamera::IsInDezoomView() const {
    const Platform::VirtualCamera* dezoom = VcamDezoom.Get();
    return dezoom && dezoom->Object().IsActiveSelf();
}

void MyCamera::SetView(bool dezoom) {
    Platform::VirtualCamera* follow = VcamFollow.Get();
    Platform::VirtualCamera* end = VcamDezoom.Get();
    // Both cameras are required before either is touched, so a half-set scene keeps the view it
    // has.
    if (!follow || !end) {
        Platform::Log::Error(kMsgMissingVcam);
        return;
    }
    // Deactivate first: the rig goes live with the camera activated last.
    if (dezoom) {
        follow->Object().SetActive(false);
        end->Object().SetActive(true);
    } else {
        end->Object().SetActive(false);
        follow->Object().SetActive(true);
    }
}

}  // namespace CustomGame
