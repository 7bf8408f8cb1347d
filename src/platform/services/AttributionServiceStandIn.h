#pragma once
// Records what the attribution service is asked and makes up a user id when it starts, if it was
// initialized with a developer key. The key itself is never recorded or logged.
#include "platform/services/AttributionService.h"
#include "platform/services/ServiceRecorder.h"

namespace Platform {

class AttributionServiceStandIn : public AttributionService {
public:
    static constexpr std::string_view kService = "attribution";

    explicit AttributionServiceStandIn(ServiceRecorder& recorder) : _recorder(recorder) {}

    void SetDebugLogging(bool enabled) override;
    void Initialize(std::string_view developerKey, std::string_view appId) override;
    void SetCustomerUserId(std::string_view customerUserId) override;
    void Start() override;
    std::optional<std::string> GetUserId() const override { return _userId; }

    // Lets tests check the key that came in without it ever being written anywhere.
    bool DeveloperKeyIs(std::string_view key) const { return _developerKey == key; }
    const std::string& CustomerUserId() const { return _customerUserId; }
    bool IsStarted() const { return _userId.has_value(); }

private:
    ServiceRecorder& _recorder;
    std::string _developerKey;
    std::string _customerUserId;
    std::optional<std::string> _userId;
};

}  // namespace Platform
