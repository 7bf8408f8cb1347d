#pragma once
// What the admin screen shows of the engine's in-game log console: its latest lines in the logs
// tab, and on the floating button how many lines of each severity came in since the pop-up's last
// reset. Both rewrite their texts only when what they show changed, and only while on screen.
#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class LogConsole;
class Text;
}  // namespace Platform

namespace Admin {

class LogConsoleView : public Platform::Component {
public:
    static constexpr size_t kShownLines = 40;

    Platform::Ref<Platform::Text> _text;

    void Refresh(const Platform::LogConsole& console);
    // "[I] ", "[W] " or "[E] " before each line, newest last.
    static std::string Format(const Platform::LogConsole& console, size_t maxLines);
};

class LogCountsView : public Platform::Component {
public:
    Platform::Ref<Platform::Text> _infoText;
    Platform::Ref<Platform::Text> _warningText;
    Platform::Ref<Platform::Text> _errorText;

    void Refresh(const Platform::LogConsole& console);

private:
    std::array<int, 3> _shown{-1, -1, -1};
};

}  // namespace Admin
