/*
 * Fills in system facts from the environment at construction and passes life-cycle events on to
 * listeners. Report updates the application's own state before calling anyone, so listeners can
 * query it and see the new situation.
 */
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
    // For "6.1.0-18-amd64" the search starts after the first dot and stops at the second, leaving
    // "6.1". With no dot, or only digits after it, end is npos and the whole release is kept.
    const size_t end = dot == std::string_view::npos ? dot : release.find_first_not_of("0123456789", dot + 1);
    return std::string(u.sysname) + " " + std::string(release.substr(0, end));
}

}  // namespace

Application::Application() : _osVersion(DetectOsVersion()) {
    const char* lang = std::getenv("LANG");
    // getenv returns null when LANG is unset, so an empty string is parsed instead. The result
    // replaces the member defaults for language and country.
    LocaleInfo locale = ParseLocale(lang ? lang : "");
    _systemLanguage = locale.language;
    _country = std::move(locale.country);
}

SafeAreaRect Application::safeAreaFromBottom() const {
    const ScreenRect a = safeArea();
    // Flips the y axis: on a 1920 pixel screen, an area at y = 120 with height 1700 leaves a
    // bottom inset of 100.
    return {static_cast<float>(a.x), static_cast<float>(_screenHeight - a.y - a.height), static_cast<float>(a.width),
            static_cast<float>(a.height)};
}

int Application::AddLifecycleListener(AppLifecycleListener listener) {
    // Tokens only count up, so removing one listener never affects another's token.
    // ResetToDefaults drops the listeners and restarts the count.
    const int token = _nextListenerToken++;
    _lifecycleListeners.emplace_back(token, std::move(listener));
    return token;
}

void Application::RemoveLifecycleListener(int token) {
    std::erase_if(_lifecycleListeners, [token](const auto& entry) { return entry.first == token; });
}

void Application::Report(AppLifecycleEvent event) {
    switch (event) {
        case AppLifecycleEvent::DidEnterBackground: _inBackground = true; break;
        case AppLifecycleEvent::WillEnterForeground: _inBackground = false; break;
        case AppLifecycleEvent::Terminating: _terminating = true; break;
        case AppLifecycleEvent::LowMemory: ++_lowMemoryWarnings; break;
        default: break;
    }
    // A listener may remove itself while it is told.
    const auto listeners = _lifecycleListeners;
    // Because this walks a copy, a listener added during the round first hears the next event, and
    // one removed during it is still called this time.
    for (const auto& [token, listener] : listeners) listener(event);
}

Application& Application::Current() {
    static Application current;
    return current;
}

}  // namespace Platform
