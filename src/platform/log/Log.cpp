/*
 * Sends each log line to the terminal, if its switches allow, and then to every added sink. All of
 * this hangs on one shared state object, which scoped captures also change: they add a sink and
 * raise a mute count, then undo both when they end. No lock guards that state, so callers on
 * several threads must synchronise themselves.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace Platform {
namespace {

struct LogState {
    std::vector<std::shared_ptr<LogSink>> sinks;
    TerminalLogSink terminal;
    // A count rather than a flag, so nested captures can each mute the terminal and it returns
    // only when the last one ends.
    int terminalMuted = 0;
    bool terminalEnabled = true;
    LogSeverity terminalMinimum = LogSeverity::Info;
};

// Built on first use, so logging already works from the initialisers of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogSeverity s) {
    switch (s) {
        case LogSeverity::Info: return "info: ";
        case LogSeverity::Warning: return "warning: ";
        case LogSeverity::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogSeverity severity, std::string_view line) {
    LogState& st = State();
    // Severity, mute and enable settings affect the terminal alone; added sinks get every line.
    if (st.terminalEnabled && st.terminalMuted == 0 && severity >= st.terminalMinimum) st.terminal.Write(severity, line);
    // A sink may remove itself while writing; iterate over a copy.
    auto sinks = st.sinks;
    for (auto& s : sinks) s->Write(severity, line);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) { State().sinks.push_back(std::move(sink)); }

// Removes every entry holding this pointer; an unknown sink changes nothing.
void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& v = State().sinks;
    v.erase(std::remove(v.begin(), v.end(), sink), v.end());
}

void Log::SetTerminalEnabled(bool enabled) { State().terminalEnabled = enabled; }
void Log::SetMinimumTerminalSeverity(LogSeverity severity) { State().terminalMinimum = severity; }

void TerminalLogSink::Write(LogSeverity severity, std::string_view line) {
    // A string_view need not end in a null, so the length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", Prefix(severity), static_cast<int>(line.size()), line.data());
}

bool CaptureLogSink::Contains(std::string_view text, LogSeverity severity) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LogEntry& e) { return e.severity == severity && e.line.find(text) != std::string::npos; });
}

bool CaptureLogSink::Contains(std::string_view text) const {
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) { return e.line.find(text) != std::string::npos; });
}

int CaptureLogSink::Count(LogSeverity severity) const {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) { return e.severity == severity; }));
}

ScopedLogCapture::ScopedLogCapture(bool silenceTerminal) : _sink(std::make_shared<CaptureLogSink>()), _silenced(silenceTerminal) {
    Log::AddSink(_sink);
    if (_silenced) ++State().terminalMuted;
}

ScopedLogCapture::~ScopedLogCapture() {
    Log::RemoveSink(_sink);
    // Lowers the count only if this capture raised it.
    if (_silenced) --State().terminalMuted;
}

}  // namespace Platform
