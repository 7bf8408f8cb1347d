#pragma once
// Answers advertising-id requests at the start of the next frame with a scripted answer; by
// default an identifier made up once per stand-in, tracking allowed, no error.
#include <optional>
#include <string>

#include "platform/services/AdvertisingIdService.h"
#include "platform/services/DeferredCalls.h"
#include "platform/services/ServiceRecorder.h"

namespace Platform {

class AdvertisingIdServiceStandIn : public AdvertisingIdService {
public:
    static constexpr std::string_view kService = "advertising_id";

    AdvertisingIdServiceStandIn(Engine& engine, ServiceRecorder& recorder);

    void RequestAdvertisingId(AdvertisingIdCallback callback) override;

    // What the following requests are answered.
    void SetAnswer(std::optional<std::string> advertisingId, bool trackingEnabled = true, std::string error = {});
    const std::optional<std::string>& AdvertisingId() const { return _advertisingId; }

private:
    ServiceRecorder& _recorder;
    DeferredCalls _answers;
    std::optional<std::string> _advertisingId;
    bool _trackingEnabled = true;
    std::string _error;
};

}  // namespace Platform
