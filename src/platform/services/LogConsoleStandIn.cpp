/*
 * Collects log lines through a sink that Initialize creates and registers. Until then, counts are
 * 0 and the line list is empty.
 */
#include "platform/services/LogConsoleStandIn.h"

namespace Platform {

class LogConsoleStandIn::Sink : public LogSink {
public:
    void Write(LogSeverity severity, std::string_view line) override {
        ++counts[static_cast<int>(severity)];
        lines.push_back({severity, std::string(line)});
        if (lines.size() > kKeptLines) lines.pop_front();
    }
    // Indexed by the numeric value of LogSeverity, so the severities have to stay within 0 to 2.
    int counts[3] = {0, 0, 0};
    std::deque<LogEntry> lines;
};

LogConsoleStandIn::~LogConsoleStandIn() {
    if (_sink) Log::RemoveSink(_sink);
}

void LogConsoleStandIn::Initialize() {
    // A second sink would count lines twice, so a repeated Initialize is just recorded.
    if (!_sink) {
        _sink = std::make_shared<Sink>();
        Log::AddSink(_sink);
    }
    _recorder.Record(kService, "Initialize");
}

void LogConsoleStandIn::InitializePopup() { _recorder.Record(kService, "InitializePopup"); }

void LogConsoleStandIn::ResetPopup() {
    if (_sink) {
        // Clears the counts but keeps the lines. Record logs a line of its own afterwards, so a
        // count may not stay at 0.
        for (int& c : _sink->counts) c = 0;
    }
    _recorder.Record(kService, "ResetPopup");
}

int LogConsoleStandIn::LineCount(LogSeverity severity) const { return _sink ? _sink->counts[static_cast<int>(severity)] : 0; }

std::vector<LogEntry> LogConsoleStandIn::RecentLines() const {
    return _sink ? std::vector<LogEntry>(_sink->lines.begin(), _sink->lines.end()) : std::vector<LogEntry>{};
}

}  // namespace Platform
