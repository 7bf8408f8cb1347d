#include "platform/app/Application.h"

#include <cstdlib>
#include <string_view>
#include <sys/utsname.h>

namespace Platform {
namespace {

// "Linux 6.1.0-18-amd64" is more than analytics need: keep the system name and major.minor.
std::string DetectOsVersion() {
    utsname u{};
    if (::uname(&u) != 0) return "Unknown";
    std::string_view release(u.release);
    const size_t dot = release.find('.');
    const size_t end = dot == std::string_view::npos ? dot : release.find_first_not_of("0123456789", dot + 1);
    return std::string(u.sysname) + " " + std::string(release.substr(0, end));
}

}  // namespace

Application::Application() : _osVersion(DetectOsVersion()) {
    const char* lang = std::getenv("LANG");
    LocaleInfo locale = ParseLocale(lang ? lang : "");
    _systemLanguage = locale.language;
    _country = std::move(locale.country);
}

Application& Application::Current() {
    static Application current;
    return current;
}

}  // namespace Platform
