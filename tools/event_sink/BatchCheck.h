#pragma once
// What the sink accepts: the game's five headers and a body that is one batch document.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace LawnCrew::EventSink {

// The value of a request header, or empty when it is absent.
using HeaderLookup = std::function<std::string(std::string_view name)>;

// Empty when the headers are those the game sends; otherwise the reason.
std::string CheckHeaders(const HeaderLookup& header);

struct BodyCheck {
    std::string problem;  // empty when the body is a batch
    size_t eventCount = 0;
    std::string line;  // the batch on one line: the body itself unless it spans lines
};

// {"events":[...]} and nothing else; each event a flat record with "event_type" and "value"
// texts, "installation_id", "vendor_id", "trakli_id" texts, "online" a boolean and
// "local_ts_millis" an integer, any further field a text, boolean or integer.
BodyCheck CheckBatchBody(std::string_view body);

}  // namespace LawnCrew::EventSink
