/*
 * Turns an authorization status into the fixed name that the call log stores; a number outside the
 * enum, possible through a cast, gives "Unknown".
 */
#include "platform/services/TrackingConsentService.h"

namespace Platform {

std::string_view ToString(TrackingAuthorizationStatus status) {
    switch (status) {
        case TrackingAuthorizationStatus::NotDetermined: return "NotDetermined";
        case TrackingAuthorizationStatus::Restricted: return "Restricted";
        case TrackingAuthorizationStatus::Denied: return "Denied";
        case TrackingAuthorizationStatus::Authorized: return "Authorized";
    }
    return "Unknown";
}

}  // namespace Platform
