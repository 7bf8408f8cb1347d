#pragma once
// The field names every event carries on the wire: the two it is built with and the five the
// sender stamps on it.
#include <string_view>

namespace ScriptsCore::Tools::Events::EventFieldNames {

inline constexpr std::string_view kEventType = "event_type";
inline constexpr std::string_view kValue = "value";
inline constexpr std::string_view kInstallationId = "installation_id";
inline constexpr std::string_view kLocalTsMillis = "local_ts_millis";
inline constexpr std::string_view kOnline = "online";
inline constexpr std::string_view kVendorId = "vendor_id";
inline constexpr std::string_view kTrakliId = "trakli_id";

}  // namespace ScriptsCore::Tools::Events::EventFieldNames
