#pragma once
// The tracking-consent bridge. This platform asks for no consent: nothing waits for it and no
// request is made; a completion that does arrive reaches the handler left pending.
#include <functional>
#include <string_view>

namespace PEL::Kit::EventKit {

class AppTrackingTransparency {
public:
    enum class AuthorizationStatus { NOT_DETERMINED = 0, RESTRICTED = 1, DENIED = 2, AUTHORIZED = 3 };
    using StatusCallback = std::function<void(AuthorizationStatus)>;

    static constexpr std::string_view FirstSessionFlagName = "att_first_session";
    static inline bool ForceRequestTracking = false;

    static bool ShouldWaitForATTAuthorization() { return false; }
    static void RequestAppTransparencyTracking(const StatusCallback& requestSentCallback,
                                               const StatusCallback& requestCompleteCallback);
    // Hands `status` to the pending completion handler, if any, and drops it.
    static void ATTrequestCallback(AuthorizationStatus status);
    static bool IsOsVersionAtLeast(int majorVersion, int minorVersion);
    static void HandleTrakliStart() {}

    static bool HasPendingRequest() { return static_cast<bool>(_requestCompleteCallback); }

private:
    static inline StatusCallback _requestCompleteCallback;
};

}  // namespace PEL::Kit::EventKit
