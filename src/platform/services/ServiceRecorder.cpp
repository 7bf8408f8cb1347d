/*
 * Logs service calls, appends them as JSON lines to a file in the data directory and keeps them in
 * memory for queries. Record does all three in that order; CallsTo and Count read just the memory,
 * so rotating the file does not affect them.
 */
#include "platform/services/ServiceRecorder.h"

#include <filesystem>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {
// Text that is not UTF-8 is written with replacement characters rather than lost with an exception.
std::string Dump(const nlohmann::ordered_json& j) {
    // The indent of -1 gives compact output without line breaks, which keeps one call on one line
    // of the file.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
}  // namespace

void ServiceRecorder::Record(std::string_view service, std::string_view call, nlohmann::ordered_json args) {
    ServiceCall c;
    c.frame = Engine::HasCurrent() ? Engine::Current().TimeData().frameCount : 0;
    c.service = service;
    c.call = call;
    c.args = std::move(args);
    Log::Info("[Services] " + c.service + "." + c.call + " " + Dump(c.args));
    Append(ToJsonLine(c));
    // Moved last, because the log text and the JSON line above still read c.
    _calls.push_back(std::move(c));
}

void ServiceRecorder::Append(const std::string& line) const {
    const std::filesystem::path file = DataDirectory::File(kFileName);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The 1 stands for the newline. With a limit of 1000 and 990 bytes in the file, a 9-byte line
    // still fits and a 10-byte line rotates. A missing or empty file is not rotated, even for an
    // oversized line.
    if (!ec && size > 0 && size + line.size() + 1 > _fileLimit) {
        std::filesystem::rename(file, file.string() + std::string(kRotatedSuffix), ec);
        // The line is still appended after a failed rename, so the file may grow past its limit
        // but the call is kept.
        if (ec) Log::Error("cannot rotate " + file.string() + ": " + ec.message());
    }
    Files::AppendLine(file, line);
}

// An empty call name selects all calls to the service. The result holds copies, so later records
// do not affect it.
std::vector<ServiceCall> ServiceRecorder::CallsTo(std::string_view service, std::string_view call) const {
    std::vector<ServiceCall> out;
    for (const ServiceCall& c : _calls)
        if (c.service == service && (call.empty() || c.call == call)) out.push_back(c);
    return out;
}

// Unlike CallsTo, an empty call name is no wildcard here: it is compared like any other name.
size_t ServiceRecorder::Count(std::string_view service, std::string_view call) const {
    size_t n = 0;
    for (const ServiceCall& c : _calls) n += c.service == service && c.call == call;
    return n;
}

std::string ServiceRecorder::ToJsonLine(const ServiceCall& call) {
    nlohmann::ordered_json line;
    line["frame"] = call.frame;
    line["service"] = call.service;
    line["call"] = call.call;
    line["args"] = call.args;
    return Dump(line);
}

}  // namespace Platform
