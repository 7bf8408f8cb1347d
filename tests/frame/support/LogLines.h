#pragma once
// Whole-line comparisons on captured log lines: texts are checked byte for byte.
#include <algorithm>
#include <string_view>

#include "platform/log/Log.h"

namespace Core::Testing {

inline int CountLines(const Platform::CaptureLogSink& sink, std::string_view line, Platform::LogSeverity severity) {
    return static_cast<int>(std::count_if(sink.entries.begin(), sink.entries.end(),
                                          [&](const Platform::LogEntry& e) { return e.severity == severity && e.line == line; }));
}

inline bool HasLine(const Platform::CaptureLogSink& sink, std::string_view line, Platform::LogSeverity severity) {
    return CountLines(sink, line, severity) > 0;
}

}  // namespace Core::Testing
