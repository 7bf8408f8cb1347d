#include "publishing/device/AppTrackingTransparency.h"

namespace PEL::Kit::EventKit {

void AppTrackingTransparency::RequestAppTransparencyTracking(const StatusCallback&, const StatusCallback&) {}

void AppTrackingTransparency::ATTrequestCallback(AuthorizationStatus status) {
    // Taken out first: the handler may start another request.
    StatusCallback pending = std::move(_requestCompleteCallback);
    _requestCompleteCallback = nullptr;
    if (pending) pending(status);
}

bool AppTrackingTransparency::IsOsVersionAtLeast(int, int) { return false; }

}  // namespace PEL::Kit::EventKit
