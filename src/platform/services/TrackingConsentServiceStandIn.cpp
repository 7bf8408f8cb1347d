/*
 * Answers a consent request later with the choice as it stood when asked: the posted lambda copies
 * `_choice`, so SetPlayerChoice affects only later requests.
 */
#include "platform/services/TrackingConsentServiceStandIn.h"

namespace Platform {

void TrackingConsentServiceStandIn::RequestAuthorization(std::function<void(TrackingAuthorizationStatus)> completion) {
    _recorder.Record(kService, "RequestAuthorization");
    _answers.Post([this, completion = std::move(completion), choice = _choice] {
        _status = choice;
        _recorder.Record(kService, "Answer", {{"status", ToString(choice)}});
        if (completion) completion(choice);
    });
}

}  // namespace Platform
