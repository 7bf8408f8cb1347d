#pragma once
// The in-game log console the developer panel shows: it collects log lines once initialized.
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace Platform {

class LogConsole {
public:
    virtual ~LogConsole() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // Once per frame, after every update.
    virtual void LateUpdate() = 0;
    // The small pop-up that shows how many lines of each severity came in.
    virtual void InitializePopup() = 0;
    virtual void ResetPopup() = 0;
    virtual int LineCount(LogSeverity severity) const = 0;
    // The latest lines, oldest first.
    virtual std::vector<LogEntry> RecentLines() const = 0;
};

}  // namespace Platform
