#pragma once
// Answers consent requests at the start of the next frame with a scripted choice (by default the
// player allows tracking); until then the status is "not determined".
#include "platform/services/DeferredCalls.h"
#include "platform/services/ServiceRecorder.h"
#include "platform/services/TrackingConsentService.h"

namespace Platform {

class TrackingConsentServiceStandIn : public TrackingConsentService {
public:
    static constexpr std::string_view kService = "tracking_consent";

    TrackingConsentServiceStandIn(Engine& engine, ServiceRecorder& recorder) : _recorder(recorder), _answers(engine) {}

    TrackingAuthorizationStatus Status() const override { return _status; }
    void RequestAuthorization(std::function<void(TrackingAuthorizationStatus)> completion) override;

    // What the player will choose at the following requests.
    void SetPlayerChoice(TrackingAuthorizationStatus choice) { _choice = choice; }

private:
    ServiceRecorder& _recorder;
    DeferredCalls _answers;
    TrackingAuthorizationStatus _status = TrackingAuthorizationStatus::NotDetermined;
    TrackingAuthorizationStatus _choice = TrackingAuthorizationStatus::Authorized;
};

}  // namespace Platform
