#pragma once
// The outside attribution service: it learns who the player is and, once started, gives the
// install a user id of its own. Main thread only.
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void SetDebugLogging(bool enabled) = 0;
    virtual void Initialize(std::string_view developerKey, std::string_view appId) = 0;
    virtual void SetCustomerUserId(std::string_view customerUserId) = 0;
    virtual void Start() = 0;
    // Absent until the service has started.
    virtual std::optional<std::string> GetUserId() const = 0;
};

}  // namespace Platform
