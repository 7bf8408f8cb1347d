// The inner JSON of an event value: members in the order added, JSON strings, full integers,
// short floats, null for what is absent, nested maps; and how it survives the outer record.
#include "publishing/json/EventDictionary.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "publishing/events/Event.h"

namespace ScriptsCore::Tools::Events {
namespace {

TEST(EventDictionary, WritesEveryKindInTheOrderAdded) {
    EventDictionary inner;
    inner.Add("depth", 2).Add("tag", "x");
    EventDictionary map;
    map.Add("app_key", "k")
        .Add("levelId", 12)
        .Add("big", std::int64_t{5'000'000'000})
        .Add("negative", -3)
        .Add("total_app_time", 12.0f)
        .Add("ratio", 0.5f)
        .Add("win", false)
        .Add("game_mode", std::optional<std::string_view>())
        .Add("nothing", nullptr)
        .Add("absent_map", static_cast<const EventDictionary*>(nullptr))
        .Add("value", &inner);
    EXPECT_EQ(map.ToJson(), R"({"app_key":"k","levelId":12,"big":5000000000,"negative":-3,"total_app_time":12.0,"ratio":0.5,)"
                            R"("win":false,"game_mode":null,"nothing":null,"absent_map":null,"value":{"depth":2,"tag":"x"}})");
    EXPECT_EQ(EventDictionary().ToJson(), "{}");
}

TEST(EventDictionary, AMapIsCopiedWhenAdded) {
    EventDictionary inner;
    inner.Add("a", 1);
    EventDictionary map;
    map.Add("value", &inner);
    inner.Add("b", 2);
    EXPECT_EQ(map.ToJson(), R"({"value":{"a":1}})");
}

TEST(EventDictionary, RefusesAKeyTwice) {
    EventDictionary map;
    map.Add("a", 1);
    EXPECT_THROW(map.Add("a", 2.0f), std::invalid_argument);
    EXPECT_EQ(map.ToJson(), R"({"a":1})");
    map.Clear();
    map.Add("a", true);
    EXPECT_EQ(map.ToJson(), R"({"a":true})");
}

TEST(EventDictionary, TextsAreJsonStringsThatSurviveTheOuterRecord) {
    const std::string names[] = {"set\"tings", "back\\slash", "line\nfeed\ttab", "café", "\x01"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EventDictionary map;
        map.Add("menu_name", name);
        const std::string inner = map.ToJson();
        ASSERT_EQ(nlohmann::json::parse(inner)["menu_name"], name);
        // The value travels as the text of the outer record; both levels read back.
        const std::string outer = Event::ToJson(Event::Builder("enter_menu", inner).Build());
        const nlohmann::json record = nlohmann::json::parse(outer);
        ASSERT_EQ(record["value"], inner);
        EXPECT_EQ(nlohmann::json::parse(record["value"].get<std::string>())["menu_name"], name);
    }
    // A quote is escaped once by the inner document; the outer record escapes that escape.
    EventDictionary quoted;
    quoted.Add("menu_name", "a\"b");
    EXPECT_EQ(quoted.ToJson(), R"({"menu_name":"a\"b"})");
    EXPECT_EQ(Event::ToJson(Event::Builder("enter_menu", quoted.ToJson()).Build()),
              R"({"event_type":"enter_menu","value":"{\"menu_name\":\"a\\\"b\"}"})");
}

}  // namespace
}  // namespace ScriptsCore::Tools::Events
