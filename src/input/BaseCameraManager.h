#pragma once
// Stand-in for the framework's camera-manager base until the camera layer lands: a game derives
// it and hands it out through BaseGameManager::GetCameraManager().
#include "platform/scene/Component.h"

namespace Core {

class BaseCameraManager : public Platform::Component {
public:
    virtual void Reset() {}
};

}  // namespace Core
