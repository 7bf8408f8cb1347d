/*
 * Batch builds its events through Stamped and serialises them into one JSON text, which a test
 * hands to GameRequest as the body of a POST. The stamped values are constants, so apart from type
 * and value two events carry the same fields.
 */
#pragma once
// What the game would send: a batch of stamped events and the publisher's headers.
#include <string>
#include <vector>

#include "platform/net/HttpRequest.h"
#include "publishing/events/Event.h"
#include "publishing/events/Query.h"

namespace LawnCrew::EventSink::Testing {

using ScriptsCore::Tools::Events::Event;

inline Event Stamped(const std::string& type, const std::string& value) {
    return Event::Builder(type, value)
        .Put("installation_id", "0f8fad5b-d9cb-469f-a165-70867728950e")
        .Put("local_ts_millis", std::int64_t{1735000000123})
        .Put("online", true)
        .Put("vendor_id", "android-vendor-id")
        .Put("trakli_id", "")
        .Build();
}

// Just the menu name varies: n = 2 gives m0 and m1, and n = 0 serialises an empty list.
inline std::string Batch(size_t n = 2) {
    std::vector<Event> events;
    for (size_t i = 0; i < n; ++i)
        events.push_back(Stamped("enter_menu", R"({"app_key":"k","menu_name":"m)" + std::to_string(i) + "\"}"));
    return Event::ToJson(events);
}

// The headers are added to the built request, so the body has already been moved into it by then.
inline Platform::HttpRequest GameRequest(const std::string& url, std::string body) {
    Platform::HttpRequest r = Platform::HttpRequest::Post(url, std::move(body));
    ScriptsCore::Tools::Events::Query::AddCustomHeaders(r, "APPKEY");
    return r;
}

}  // namespace LawnCrew::EventSink::Testing
