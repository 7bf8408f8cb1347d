// The JSON of one event and of a batch, byte for byte, and the escaping that keeps every batch
// a valid document.
#include <gtest/gtest.h>

#include <limits>
#include <vector>
#include <nlohmann/json.hpp>

#include "publishing/events/Event.h"

namespace ScriptsCore::Tools::Events {
namespace {

// The value is itself a JSON text, so writing the event has to escape it. The key is pasted in as
// it is and must hold no quotes or backslashes.
Event Menu(const std::string& key = "k") {
    return Event::Builder("enter_menu", "{\"app_key\":\"" + key + "\",\"menu_name\":\"settings\"}").Build();
}

// The event as the sender stamps it, with the same put order.
Event Stamped(const Event::Builder& base, std::string installationId, std::string trakliId, std::int64_t ts) {
    // Works on a copy, so the caller's builder stays unstamped and can be used again.
    Event::Builder b = base;
    b.Put("installation_id", installationId)
        .Put("local_ts_millis", ts)
        .Put("online", true)
        .Put("vendor_id", "android-vendor-id")
        .Put("trakli_id", trakliId);
    return b.Build();
}

TEST(EventJson, AMenuEventIsWrittenWithItsInnerQuotesEscaped) {
    // Both sides of the comparison are plain text; the backslashes in the raw string are real
    // characters of the output.
    EXPECT_EQ(Event::ToJson(Menu()), R"({"event_type":"enter_menu","value":"{\"app_key\":\"k\",\"menu_name\":\"settings\"}"})");
}

TEST(EventJson, TextFieldsComeFirstThenBooleansThenIntegers) {
    // Put in the order n, online, vendor_id, b, but written as vendor_id, online, b, n: the kinds
    // are grouped, and within a kind the put order holds, as "online" before "b" shows.
    Event e =
        Event::Builder("t", "v").Put("n", -5).Put("online", true).Put("vendor_id", "android-vendor-id").Put("b", false).Build();
    EXPECT_EQ(Event::ToJson(e),
              R"({"event_type":"t","value":"v","vendor_id":"android-vendor-id","online":true,"b":false,"n":-5})");
}

TEST(EventJson, AnEmptyValueIsAnEmptyString) {
    // The value key is written even when it has nothing to hold.
    EXPECT_EQ(Event::ToJson(Event::Builder("simulate_ad_display", "").Build()),
              R"({"event_type":"simulate_ad_display","value":""})");
}

TEST(EventJson, IntegersAreWrittenInFull) {
    // 2147483648 is one past the 32-bit range. The two extremes catch a detour through a double,
    // which cannot hold every integer above 2^53, and a minimum that is negated before printing,
    // which would overflow.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {-1, "-1"},
        {2147483648LL, "2147483648"},
        {1735000000123LL, "1735000000123"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Event::ToJson(Event::Builder("t", "v").Put("n", value).Build()),
                  std::string(R"({"event_type":"t","value":"v","n":)") + text + "}");
}

TEST(EventJson, ABatchHoldsItsEventsInOrderSeparatedByCommas) {
    // No events still give a complete document with an empty array.
    EXPECT_EQ(Event::ToJson(std::vector<Event>{}), R"({"events":[]})");
    const std::vector<Event> one = {Event::Builder("a", "1").Build()};
    EXPECT_EQ(Event::ToJson(one), R"({"events":[{"event_type":"a","value":"1"}]})");
    const std::vector<Event> three = {Event::Builder("a", "1").Build(), Event::Builder("b", "2").Build(),
                                      Event::Builder("c", "3").Build()};
    EXPECT_EQ(Event::ToJson(three),
              R"({"events":[{"event_type":"a","value":"1"},{"event_type":"b","value":"2"},{"event_type":"c","value":"3"}]})");
}

TEST(EventJson, TheBatchBodyOfAStampedMenuEvent) {
    // The stamp puts the timestamp before "online", yet it comes last in the body because integers
    // follow booleans.
    const std::vector<Event> batch = {
        Stamped(Event::Builder("enter_menu", "{\"app_key\":\"k\",\"menu_name\":\"settings\"}"), "i", "a", 5)};
    EXPECT_EQ(
        Event::ToJson(batch),
        R"({"events":[{"event_type":"enter_menu","value":"{\"app_key\":\"k\",\"menu_name\":\"settings\"}","installation_id":"i","vendor_id":"android-vendor-id","trakli_id":"a","online":true,"local_ts_millis":5}]})");
}

TEST(EventJson, TextIsEscapedAsAJsonString) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"say \"hi\"", R"(say \"hi\")"},
        {R"(already \" escaped)", R"(already \\\" escaped)"},
        {R"(C:\temp)", R"(C:\\temp)"},
        {"line\nfeed\ttab\rcr", R"(line\nfeed\ttab\rcr)"},
        {std::string("nul\0bell\a", 9), R"(nul\u0000bell\u0007)"},
        {"\x1f\b\f", R"(\u001f\b\f)"},
        {"été ✓ 🌱", "été ✓ 🌱"},
        {"del\x7f", "del\x7f"},
        {"bad \xff byte", "bad \xEF\xBF\xBD byte"},
        {"cut \xE2\x9C", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(Event::EscapeQuote(text), escaped) << text;
}

TEST(EventJson, EveryBatchParsesBackToItsTexts) {
    // A value that holds a JSON document with escapes of its own must come back as that document.
    const std::string inner = R"({"menu_name":"a \"quoted\" name","path":"C:\\temp","note":"line\nbreak"})";
    // Checks the sample first, so that a later failure points at the writer and not at a malformed
    // input.
    ASSERT_NO_THROW((void)nlohmann::json::parse(inner));
    const std::vector<Event> batch = {
        Event::Builder("enter_menu", inner).Put("key \"odd\"", "x").Put("online", false).Build(),
        Event::Builder("ctl", std::string("\x01\x02\n\t\\\"", 6)).Put("n", -7).Build(),
    };
    // The parser throws on an invalid document, so reaching the next line already proves that the
    // batch is well formed.
    const nlohmann::json doc = nlohmann::json::parse(Event::ToJson(batch));
    ASSERT_EQ(doc.size(), 1u);
    ASSERT_EQ(doc["events"].size(), 2u);
    // Compared as text first, then parsed: the inner document must survive one round of escaping
    // without gaining or losing a backslash.
    EXPECT_EQ(doc["events"][0]["value"].get<std::string>(), inner);
    EXPECT_EQ(nlohmann::json::parse(doc["events"][0]["value"].get<std::string>()), nlohmann::json::parse(inner));
    // Keys go through escaping too, or the quotes in this one would end it early.
    EXPECT_EQ(doc["events"][0]["key \"odd\""], "x");
    EXPECT_EQ(doc["events"][0]["online"], false);
    // Control characters, a quote and a backslash must come back as the same six bytes.
    EXPECT_EQ(doc["events"][1]["value"].get<std::string>(), std::string("\x01\x02\n\t\\\"", 6));
    EXPECT_EQ(doc["events"][1]["n"], -7);
}

}  // namespace
}  // namespace ScriptsCore::Tools::Events
