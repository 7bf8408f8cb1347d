#pragma once
// Where the stand-ins of the outside services note every call: a log line, a list in memory
// that tests read, and one JSON line per call appended to "services.jsonl" in the data
// directory (the one current when the call is made). Secrets never reach it: the stand-ins
// record their shape only. The file is bounded: a line that would take it past the limit first
// moves it to "services.jsonl.1" (replacing the one before), so the two hold the latest calls.
#include <string_view>
#include <vector>

#include "platform/services/ServiceCall.h"

namespace Platform {

class ServiceRecorder {
public:
    static constexpr std::string_view kFileName = "services.jsonl";
    static constexpr std::string_view kRotatedSuffix = ".1";
    static constexpr size_t kDefaultFileLimit = 1 << 20;

    void Record(std::string_view service, std::string_view call, nlohmann::ordered_json args = nlohmann::ordered_json::object());

    const std::vector<ServiceCall>& Calls() const { return _calls; }
    // The calls to one service, or to one of its operations, oldest first.
    std::vector<ServiceCall> CallsTo(std::string_view service, std::string_view call = {}) const;
    size_t Count(std::string_view service, std::string_view call) const;
    void Clear() { _calls.clear(); }

    // Bytes the file may hold before it is rotated.
    void SetFileLimit(size_t bytes) { _fileLimit = bytes; }

    // The JSON line written for `call`, without its newline.
    static std::string ToJsonLine(const ServiceCall& call);

private:
    void Append(const std::string& line) const;

    std::vector<ServiceCall> _calls;
    size_t _fileLimit = kDefaultFileLimit;
};

}  // namespace Platform
