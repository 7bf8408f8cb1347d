/*
 * Logs each social SDK call as it is made, and leaves the switch to initialized, followed by the
 * caller's callback, to a call posted on `_answers`.
 */
#include "platform/services/SocialNetworkServiceStandIn.h"

namespace Platform {

void SocialNetworkServiceStandIn::Initialize(std::function<void()> onInitialized) {
    _recorder.Record(kService, "Initialize");
    _answers.Post([this, onInitialized = std::move(onInitialized)] {
        _initialized = true;
        _recorder.Record(kService, "Initialized");
        if (onInitialized) onInitialized();
    });
}

void SocialNetworkServiceStandIn::ActivateApp() { _recorder.Record(kService, "ActivateApp", {{"initialized", _initialized}}); }

}  // namespace Platform
