#pragma once
// The ears of the scene: without an active listener, sources play silently.
#include "platform/scene/Component.h"

namespace Platform {

class AudioListener : public Component {
public:
    static float volume;  // master volume of the application, 0..1

protected:
    // The audio server counts active listeners, so mixing never searches the scene for one.
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace Platform
