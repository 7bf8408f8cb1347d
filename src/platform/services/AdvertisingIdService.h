#pragma once
// The device's advertising identifier, asked for asynchronously. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The identifier (absent when the device gives none), whether tracking is allowed, an error text.
using AdvertisingIdCallback =
    std::function<void(const std::optional<std::string>& advertisingId, bool trackingEnabled, std::string_view error)>;

class AdvertisingIdService {
public:
    virtual ~AdvertisingIdService() = default;
    // The answer comes later, never from inside the call.
    virtual void RequestAdvertisingId(AdvertisingIdCallback callback) = 0;
};

}  // namespace Platform
