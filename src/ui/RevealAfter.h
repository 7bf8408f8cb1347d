#pragma once
// Keeps one object of a panel hidden for a while each time the panel shows: a button that would
// cover what the player is meant to watch while the view is still moving appears once it has
// come to rest.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class SceneObject;
}

namespace Core {

class RevealAfter : public Platform::Component {
public:
    Platform::Ref<Platform::SceneObject> target;
    float delaySeconds = 0;  // engine time from the panel's activation; 0 shows the target at once

protected:
    void OnActivate() override;
    void OnFrame() override;

private:
    float _elapsed = 0;
    bool _waiting = false;
};

}  // namespace Core
