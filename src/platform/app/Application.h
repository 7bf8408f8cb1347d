#pragma once
// Facts about the running application and the device it runs on. The defaults describe a desktop run;
// the command line overrides them through the setters at start-up, so a desktop build can pose as a phone.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/AppLifecycle.h"
#include "platform/app/SystemLanguage.h"

namespace Platform {

enum class RuntimePlatform { Mobile, Desktop, EditorTooling };

// In pixels, origin at the top-left of the screen (as the system reports a safe area).
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The safe area as games are given it: floats, origin at the bottom-left of the screen.
struct SafeAreaRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const SafeAreaRect&) const = default;
};

class Application {
public:
    // Language and country come from $LANG, the OS version from uname; the rest are the defaults below.
    Application();
    // Forgets every value set since and reads the environment again.
    void ResetToDefaults() { *this = Application(); }

    RuntimePlatform platform() const { return _platform; }
    void setPlatform(RuntimePlatform platform) { _platform = platform; }
    bool isMobile() const { return _platform == RuntimePlatform::Mobile; }

    // "Linux 6.1" by default.
    const std::string& osVersion() const { return _osVersion; }
    void setOsVersion(std::string osVersion) { _osVersion = std::move(osVersion); }

    SystemLanguage systemLanguage() const { return _systemLanguage; }
    void setSystemLanguage(SystemLanguage language) { _systemLanguage = language; }
    // Two-letter region code, upper case.
    const std::string& country() const { return _country; }
    void setCountry(std::string country) { _country = std::move(country); }

    const std::string& version() const { return _version; }
    void setVersion(std::string version) { _version = std::move(version); }
    const std::string& bundleIdentifier() const { return _bundleIdentifier; }
    void setBundleIdentifier(std::string id) { _bundleIdentifier = std::move(id); }
    const std::string& deviceModel() const { return _deviceModel; }
    void setDeviceModel(std::string model) { _deviceModel = std::move(model); }

    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    void setScreenSize(int width, int height) {
        _screenWidth = width;
        _screenHeight = height;
    }
    // The part of the screen free of notches and rounded corners. Follows the screen size until set,
    // so the order of the command-line options does not matter.
    ScreenRect safeArea() const { return _safeArea.value_or(ScreenRect{0, 0, _screenWidth, _screenHeight}); }
    void setSafeArea(ScreenRect area) { _safeArea = area; }
    // The same area measured from the bottom of the screen: y is the height of the bottom inset.
    SafeAreaRect safeAreaFromBottom() const;

    int targetFrameRate() const { return _targetFrameRate; }
    void setTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Playing: frames are being run (the engine says so at its first frame) and the application is
    // not being ended.
    bool isPlaying() const { return _playing && !_terminating; }
    void setPlaying(bool playing) { _playing = playing; }
    // Between did-enter-background and will-enter-foreground.
    bool isInBackground() const { return _inBackground; }
    int lowMemoryWarnings() const { return _lowMemoryWarnings; }

    // The system's life-cycle events: the facts above change first, then every listener hears it,
    // at once (a hidden application may be killed before its next frame). Returns a token for
    // RemoveLifecycleListener.
    int AddLifecycleListener(AppLifecycleListener listener);
    void RemoveLifecycleListener(int token);
    void Report(AppLifecycleEvent event);

    static Application& Current();

private:
    RuntimePlatform _platform = RuntimePlatform::Desktop;
    std::string _osVersion;
    SystemLanguage _systemLanguage = SystemLanguage::English;
    std::string _country = "US";
    std::string _version = "0.1.0";
    std::string _bundleIdentifier = "com.lawncrew.game";
    std::string _deviceModel = "desktop";
    // Portrait, like the phones the game is designed for.
    int _screenWidth = 1080;
    int _screenHeight = 1920;
    std::optional<ScreenRect> _safeArea;
    int _targetFrameRate = 60;
    bool _playing = false;
    bool _terminating = false;
    bool _inBackground = false;
    int _lowMemoryWarnings = 0;
    std::vector<std::pair<int, AppLifecycleListener>> _lifecycleListeners;
    int _nextListenerToken = 1;
};

}  // namespace Platform
