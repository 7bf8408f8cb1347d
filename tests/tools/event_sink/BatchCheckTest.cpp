// What the sink lets through: the game's headers and one batch document.
#include "tools/event_sink/BatchCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "tools/event_sink/SinkTestSupport.h"

namespace LawnCrew::EventSink {
namespace {

using Headers = std::map<std::string, std::string, std::less<>>;

// The accepted set of headers that the cases below start from. Only the request's headers are
// used, so its URL and empty body do not matter here.
Headers GameHeaders() {
    Headers h;
    for (const auto& [name, value] : Testing::GameRequest("http://127.0.0.1/ev", "").headers) h[name] = value;
    return h;
}

// Hands CheckHeaders a look-up function instead of the map. An absent header comes back as "", so
// the checker cannot tell it from an empty one: that is why a left-out Content-Type is reported as
// "".
std::string Check(const Headers& h) {
    return CheckHeaders([&](std::string_view name) {
        auto it = h.find(name);
        return it == h.end() ? std::string() : it->second;
    });
}

TEST(BatchCheck, AcceptsTheGamesHeadersAndRefusesOthers) {
    EXPECT_EQ(Check(GameHeaders()), "");
    struct Case {
        const char* header;
        const char* value;  // nullptr: left out
        const char* problem;
    };
    // Each case changes one header of an otherwise accepted set, so the message must be about that
    // header. The two User-Agent cases fail for different reasons: one has nothing before
    // "-android-", the other ends in the wrong version.
    const Case cases[] = {
        {"Content-Type", "text/plain", "header Content-Type is \"text/plain\", expected \"application/json\""},
        {"Content-Type", nullptr, "header Content-Type is \"\", expected \"application/json\""},
        {"X-Device-Type", "ios", "header X-Device-Type is \"ios\", expected \"android\""},
        {"X-App-Version", nullptr, "header X-App-Version is missing or empty"},
        {"X-App-Key", "", "header X-App-Key is missing or empty"},
        {"User-Agent", "-android-0.1.0", "header User-Agent is \"-android-0.1.0\", expected <bundle>-android-0.1.0"},
        {"User-Agent", "com.lawncrew.game-android-9.9",
         "header User-Agent is \"com.lawncrew.game-android-9.9\", expected <bundle>-android-0.1.0"},
    };
    for (const Case& c : cases) {
        Headers h = GameHeaders();
        if (c.value) h[c.header] = c.value;
        else h.erase(c.header);
        EXPECT_EQ(Check(h), c.problem) << c.header;
    }
}

TEST(BatchCheck, AcceptsABatchOfEventsAsTheGameWritesIt) {
    const std::string body = Testing::Batch(3);
    BodyCheck r = CheckBatchBody(body);
    EXPECT_EQ(r.problem, "");
    EXPECT_EQ(r.eventCount, 3u);
    // A batch already on one line comes back unchanged, byte for byte.
    EXPECT_EQ(r.line, body);
    EXPECT_EQ(CheckBatchBody(R"({"events":[]})").problem, "");
}

TEST(BatchCheck, ABatchSpreadOverLinesIsKeptOnOne) {
    // The line breaks and spaces between tokens must go, because the sink's file holds one batch
    // per line.
    BodyCheck r = CheckBatchBody("{\n  \"events\": []\n}\n");
    EXPECT_EQ(r.problem, "");
    EXPECT_EQ(r.line, R"({"events":[]})");
}

TEST(BatchCheck, RefusesAnythingButOneBatchDocument) {
    const std::string one = Testing::Batch(1);
    // Both helpers parse the good batch afresh, so a case never carries over another's change.
    auto without = [&](const std::string& field) {
        nlohmann::json d = nlohmann::json::parse(one);
        d["events"][0].erase(field);
        return d.dump();
    };
    auto with = [&](const std::string& field, const nlohmann::json& v) {
        nlohmann::json d = nlohmann::json::parse(one);
        // Assignment replaces a field that exists and adds one that does not, as with "extra".
        d["events"][0][field] = v;
        return d.dump();
    };
    // A null problem marks a body that fails to parse as one document, such as two batches back to
    // back or no text at all. The others parse but have the wrong shape.
    const std::pair<std::string, const char*> cases[] = {
        {one + one, nullptr},
        {"", nullptr},
        {"[1]", "the body must be an object with \"events\" and nothing else"},
        {R"({"events":[],"more":1})", "the body must be an object with \"events\" and nothing else"},
        {R"({"events":{}})", "\"events\" must be a list"},
        {R"({"events":[3]})", "events[0]: must be an object"},
        {without("value"), "events[0]: has no \"value\""},
        {without("local_ts_millis"), "events[0]: has no \"local_ts_millis\""},
        {with("online", "yes"), "events[0].online: must be a boolean"},
        {with("local_ts_millis", 1.5), "events[0].local_ts_millis: must be an integer"},
        {with("value", nlohmann::json::object()), "events[0].value: must be a text"},
        {with("extra", nlohmann::json::array()), "events[0].extra: must be a text, a boolean or an integer"},
    };
    for (const auto& [body, problem] : cases) {
        BodyCheck r = CheckBatchBody(body);
        // For parse failures only the start of the message is compared; rfind from position 0
        // matches nowhere else.
        if (problem) EXPECT_EQ(r.problem, problem) << body;
        else EXPECT_EQ(r.problem.rfind("the body is not one JSON document", 0), 0u) << body << ": " << r.problem;
    }
}

}  // namespace
}  // namespace LawnCrew::EventSink
