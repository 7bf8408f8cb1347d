/*
 * Answers from the static identifier while one is kept; otherwise asks the platform's service and
 * stores what it answers.
 */
#include "publishing/device/AdvertisingIdUtils.h"

#include "platform/scene/Engine.h"
#include "platform/services/OutsideServices.h"

namespace PEL::Kit::EventKit {

void AdvertisingIdUtils::GetAsyncAdvertisingId(Callback callback) {
    if (_advertisingId) {
        if (callback) callback(_advertisingId);
        return;
    }
    Platform::OutsideServices::Of(Platform::Engine::Current())
        .AdvertisingId()
        .RequestAdvertisingId(
            [callback = std::move(callback)](const std::optional<std::string>& advertisingId, bool, std::string_view) {
                // Stored before the callback runs, so a handler that asks again finds the
                // identifier already kept.
                _advertisingId = advertisingId;
                if (callback) callback(advertisingId);
            });
}

}  // namespace PEL::Kit::EventKit
