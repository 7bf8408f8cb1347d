#pragma once
// The device's advertising identifier, asked of the platform once and then kept for the run.
#include <functional>
#include <optional>
#include <string>

namespace PEL::Kit::EventKit {

class AdvertisingIdUtils {
public:
    using Callback = std::function<void(const std::optional<std::string>& advertisingId)>;

    // With an identifier kept, `callback` runs at once, before this returns; otherwise when the
    // platform answers (a frame later), on the main thread. An absent answer is not kept.
    static void GetAsyncAdvertisingId(Callback callback);

    static const std::optional<std::string>& CachedAdvertisingId() { return _advertisingId; }
    // Forgets the identifier, as a new run would.
    static void ClearCache() { _advertisingId.reset(); }

private:
    static inline std::optional<std::string> _advertisingId;
};

}  // namespace PEL::Kit::EventKit
