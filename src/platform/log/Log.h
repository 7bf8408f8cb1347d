#pragma once
// The engine's log: three severities, plain text lines, pluggable sinks.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogSeverity { Info = 0, Warning = 1, Error = 2 };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogSeverity severity, std::string_view line) = 0;
};

class Log {
public:
    static void Info(std::string_view line) { Write(LogSeverity::Info, line); }
    static void Warning(std::string_view line) { Write(LogSeverity::Warning, line); }
    static void Error(std::string_view line) { Write(LogSeverity::Error, line); }
    static void Write(LogSeverity severity, std::string_view line);

    // Sinks receive every line in the order they were added. The terminal sink is there by default.
    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void SetTerminalEnabled(bool enabled);
    static void SetMinimumTerminalSeverity(LogSeverity severity);
};

// Writes lines to standard error (standard output is kept for the run report).
class TerminalLogSink : public LogSink {
public:
    void Write(LogSeverity severity, std::string_view line) override;
};

struct LogEntry {
    LogSeverity severity;
    std::string line;
};

// Keeps every line in memory: tests read it back.
class CaptureLogSink : public LogSink {
public:
    void Write(LogSeverity severity, std::string_view line) override { entries.push_back({severity, std::string(line)}); }
    bool Contains(std::string_view text, LogSeverity severity) const;
    bool Contains(std::string_view text) const;
    int Count(LogSeverity severity) const;
    void Clear() { entries.clear(); }
    std::vector<LogEntry> entries;
};

// Adds a capture sink for the lifetime of the scope (and silences the terminal meanwhile).
class ScopedLogCapture {
public:
    explicit ScopedLogCapture(bool silenceTerminal = true);
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    CaptureLogSink& Sink() { return *_sink; }
    const CaptureLogSink* operator->() const { return _sink.get(); }

private:
    std::shared_ptr<CaptureLogSink> _sink;
    bool _silenced;
};

}  // namespace Platform
