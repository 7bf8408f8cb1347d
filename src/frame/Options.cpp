/*
 * Registers one Options object as the current one and withdraws it when it is destroyed.
 */
#include "frame/Options.h"

#include "platform/scene/SceneObject.h"

namespace Core {

void Options::Init() {
    BaseThing::Init();
    Object().KeepAcrossLoads();
    _instance = this;
    Publish(this);
    if (isRelease) ApplyReleaseValues();
}

void Options::OnDestroyed() {
    // An object already replaced as instance must not clear its successor.
    if (_instance != this) return;
    _instance = nullptr;
    Publish(nullptr);
}

}  // namespace Core
