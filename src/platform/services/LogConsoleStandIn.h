#pragma once
// Keeps the latest log lines and counts them per severity from Initialize on. Its per-frame late
// update is only counted: a record per frame would drown the other calls.
#include <deque>
#include <memory>

#include "platform/services/LogConsole.h"
#include "platform/services/ServiceRecorder.h"

namespace Platform {

class LogConsoleStandIn : public LogConsole {
public:
    static constexpr std::string_view kService = "console";
    static constexpr size_t kKeptLines = 200;

    explicit LogConsoleStandIn(ServiceRecorder& recorder) : _recorder(recorder) {}
    ~LogConsoleStandIn() override;
    LogConsoleStandIn(const LogConsoleStandIn&) = delete;
    LogConsoleStandIn& operator=(const LogConsoleStandIn&) = delete;

    void Initialize() override;
    bool IsInitialized() const override { return _sink != nullptr; }
    void LateUpdate() override { ++_lateUpdates; }
    void InitializePopup() override;
    void ResetPopup() override;
    int LineCount(LogSeverity severity) const override;
    std::vector<LogEntry> RecentLines() const override;

    long LateUpdateCount() const { return _lateUpdates; }

private:
    class Sink;
    ServiceRecorder& _recorder;
    std::shared_ptr<Sink> _sink;
    long _lateUpdates = 0;
};

}  // namespace Platform
