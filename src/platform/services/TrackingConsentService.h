#pragma once
// The operating system's tracking consent, with the authorization states phones report.
#include <functional>
#include <string_view>

namespace Platform {

enum class TrackingAuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

std::string_view ToString(TrackingAuthorizationStatus status);

class TrackingConsentService {
public:
    virtual ~TrackingConsentService() = default;
    virtual TrackingAuthorizationStatus Status() const = 0;
    // Asks the player; the completion comes later, never from inside the call.
    virtual void RequestAuthorization(std::function<void(TrackingAuthorizationStatus)> completion) = 0;
};

}  // namespace Platform
