#pragma once
// The headers the event service expects on every request, in the order they are sent.
#include <array>
#include <string_view>

namespace ScriptsCore::Tools::Events::PublisherHeaders {

inline constexpr std::string_view kContentType = "Content-Type";
inline constexpr std::string_view kDeviceType = "X-Device-Type";
inline constexpr std::string_view kAppVersion = "X-App-Version";
inline constexpr std::string_view kAppKey = "X-App-Key";
inline constexpr std::string_view kUserAgent = "User-Agent";
inline constexpr std::array<std::string_view, 5> kInOrder = {kContentType, kDeviceType, kAppVersion, kAppKey, kUserAgent};

inline constexpr std::string_view kJsonContentType = "application/json";
inline constexpr std::string_view kAndroidDeviceType = "android";

}  // namespace ScriptsCore::Tools::Events::PublisherHeaders
