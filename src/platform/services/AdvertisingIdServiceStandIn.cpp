/*
 * Answers requests through DeferredCalls, recording both the request and the later answer.
 * SetAnswer changes the fields that following requests copy, so an answer already posted keeps its
 * old values.
 */
#include "platform/services/AdvertisingIdServiceStandIn.h"

#include "platform/random/Uuid.h"

namespace Platform {

AdvertisingIdServiceStandIn::AdvertisingIdServiceStandIn(Engine& engine, ServiceRecorder& recorder)
    : _recorder(recorder), _answers(engine), _advertisingId(Uuid::NewV4()) {}

void AdvertisingIdServiceStandIn::RequestAdvertisingId(AdvertisingIdCallback callback) {
    _recorder.Record(kService, "RequestAdvertisingId");
    // The answer is the one scripted at the time of the request.
    _answers.Post([this, callback = std::move(callback), id = _advertisingId, tracking = _trackingEnabled, error = _error] {
        // Recorded before the callback runs and even without one. An absent identifier is written
        // as JSON null, which keeps it distinct from an empty string.
        _recorder.Record(kService, "Answer",
                         {{"advertisingId", id ? nlohmann::ordered_json(*id) : nlohmann::ordered_json()},
                          {"trackingEnabled", tracking},
                          {"error", error}});
        if (callback) callback(id, tracking, error);
    });
}

void AdvertisingIdServiceStandIn::SetAnswer(std::optional<std::string> advertisingId, bool trackingEnabled, std::string error) {
    _advertisingId = std::move(advertisingId);
    _trackingEnabled = trackingEnabled;
    _error = std::move(error);
}

}  // namespace Platform
