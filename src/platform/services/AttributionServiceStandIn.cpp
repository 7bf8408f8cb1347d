/*
 * Records attribution calls and creates the user id in Start. Initialize has to bring a non-empty
 * key first, or Start leaves the id absent.
 */
#include "platform/services/AttributionServiceStandIn.h"

#include "platform/log/Log.h"
#include "platform/random/Uuid.h"

namespace Platform {

void AttributionServiceStandIn::SetDebugLogging(bool enabled) {
    _recorder.Record(kService, "SetDebugLogging", {{"enabled", enabled}});
}

void AttributionServiceStandIn::Initialize(std::string_view developerKey, std::string_view appId) {
    _developerKey = developerKey;
    // Just the key's length goes into the record: a key of 22 characters appears as "22
    // characters, not recorded".
    _recorder.Record(kService, "Initialize",
                     {{"developerKey", std::to_string(developerKey.size()) + " characters, not recorded"}, {"appId", appId}});
}

void AttributionServiceStandIn::SetCustomerUserId(std::string_view customerUserId) {
    _customerUserId = customerUserId;
    _recorder.Record(kService, "SetCustomerUserId", {{"customerUserId", customerUserId}});
}

void AttributionServiceStandIn::Start() {
    if (_developerKey.empty()) {
        Log::Warning("[Services] attribution: Start without a developer key; no user id");
    } else if (!_userId) {
        // Created once, so a repeated Start keeps the same id.
        _userId = Uuid::NewV4();
    }
    _recorder.Record(kService, "Start", {{"userId", _userId.value_or("")}});
}

}  // namespace Platform
