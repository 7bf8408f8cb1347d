// Putting fields: each key once across all kinds, exact messages, and a built event that no
// later put can change.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "publishing/events/Event.h"

namespace ScriptsCore::Tools::Events {
namespace {

// Runs the action and turns its outcome into a text that a table can compare. Only
// std::invalid_argument is caught; another exception type escapes and fails the test.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    // A successful action gets a text of its own, which also lets a test expect success by the
    // same comparison.
    return "(no error)";
}

TEST(EventBuilder, StartsWithTheTypeAndTheValue) {
    Event e = Event::Builder("enter_menu", "{}").Build();
    // Guards the indexing below. The order counts as well: the type goes in first, then the value.
    ASSERT_EQ(e.StringFields().size(), 2u);
    EXPECT_EQ(e.StringFields()[0], (std::pair<std::string, std::string>{"event_type", "enter_menu"}));
    EXPECT_EQ(e.StringFields()[1], (std::pair<std::string, std::string>{"value", "{}"}));
    EXPECT_EQ(e.EventType(), "enter_menu");
    EXPECT_EQ(e.Value(), "{}");
}

TEST(EventBuilder, RefusesAbsentTextsAndRepeatedKeysWithTheExactMessages) {
    struct Case {
        const char* name;
        // The calls are wrapped so that they throw inside MessageOf, not while the table is being
        // built.
        std::function<void()> action;
        const char* message;
    };
    // Keys are shared across texts, booleans and integers, so a key used for one kind is refused
    // for the others. The builder puts "event_type" and "value" itself, which is why a first
    // explicit put of either already counts as a repeat.
    const Case cases[] = {
        {"absent type", [] { Event::Builder(std::nullopt, "v"); }, "Should not be null"},
        {"absent value", [] { Event::Builder("t", std::nullopt); }, "Should not be null"},
        {"absent name", [] { Event::Builder("t", "v").Put(std::nullopt, true); }, "Should not be null"},
        {"absent text value", [] { Event::Builder("t", "v").Put("k", static_cast<const char*>(nullptr)); }, "Should not be null"},
        {"value again", [] { Event::Builder("t", "v").Put("value", "again"); }, "Key already put: value"},
        {"text then boolean", [] { Event::Builder("t", "v").Put("online", "yes").Put("online", true); },
         "Key already put: online"},
        {"boolean then integer", [] { Event::Builder("t", "v").Put("n", false).Put("n", 1); }, "Key already put: n"},
        {"integer then text", [] { Event::Builder("t", "v").Put("n", 1).Put("n", "1"); }, "Key already put: n"},
        {"event type as a boolean", [] { Event::Builder("t", "v").Put("event_type", true); }, "Key already put: event_type"},
    };
    for (const Case& c : cases) EXPECT_EQ(MessageOf(c.action), c.message) << c.name;
}

TEST(EventBuilder, AFailedPutLeavesTheBuilderAsItWas) {
    Event::Builder b("t", "v");
    b.Put("a", true);
    // A snapshot from before the failures. Build does not use the builder up, so it can be called
    // again to compare.
    const Event before = b.Build();
    EXPECT_THROW(b.Put("a", "text"), std::invalid_argument);
    EXPECT_THROW(b.Put(std::nullopt, 3), std::invalid_argument);
    // Covers both ways to fail, a repeated key and an absent name: neither may leave half a field
    // behind.
    EXPECT_EQ(b.Build(), before);
    b.Put("b", 2);  // still usable
    // Just "b" is counted; the 3 put under an absent name must not have got in.
    EXPECT_EQ(b.Build().LongFields().size(), 1u);
}

TEST(EventBuilder, ABuiltEventKeepsItsOwnCopy) {
    Event::Builder b("t", "v");
    const Event first = b.Build();
    // One put of each kind, so sharing any of the three field lists with the built event would
    // show up below.
    b.Put("later", "x").Put("flag", true).Put("count", 7);
    EXPECT_EQ(first.StringFields().size(), 2u);
    EXPECT_TRUE(first.BooleanFields().empty());
    EXPECT_TRUE(first.LongFields().empty());
}

TEST(EventBuilder, IntegersOfEveryWidthGoInAsSixtyFourBits) {
    // The values are chosen to break a narrower path: 4000000000 is above the signed 32-bit
    // maximum of 2147483647, 1 << 40 needs 41 bits, and the short -3 must keep its sign.
    Event e = Event::Builder("t", "v")
                  .Put("i", 7)
                  .Put("s", static_cast<short>(-3))
                  .Put("u", 4000000000u)
                  .Put("l", std::int64_t{1} << 40)
                  .Build();
    ASSERT_EQ(e.LongFields().size(), 4u);
    EXPECT_EQ(e.LongFields()[0].second, 7);
    EXPECT_EQ(e.LongFields()[1].second, -3);
    EXPECT_EQ(e.LongFields()[2].second, 4000000000LL);
    EXPECT_EQ(e.LongFields()[3].second, std::int64_t{1} << 40);
}

// This constructor has its own message, unlike the builder's "Key already put". The map types can
// hold a key twice, so a repeat within the texts must be found as well as one between two kinds.
TEST(Event, MadeFromMapsRefusesAKeyTwice) {
    using S = Event::StringMap;
    using B = Event::BooleanMap;
    using L = Event::LongMap;
    EXPECT_EQ(MessageOf([] { Event(S{{"event_type", "t"}, {"k", "x"}}, B{{"k", true}}, L{}); }), "Two times the same key: k");
    EXPECT_EQ(MessageOf([] { Event(S{{"event_type", "t"}}, B{{"b", true}}, L{{"b", 1}}); }), "Two times the same key: b");
    EXPECT_EQ(MessageOf([] {
                  Event(S{{"event_type", "t"}, {"event_type", "u"}}, B{}, L{});
              }),
              "Two times the same key: event_type");
    // The control case: distinct keys in all three maps raise nothing.
    EXPECT_EQ(MessageOf([] { Event(S{{"event_type", "t"}, {"value", "v"}}, B{{"b", true}}, L{{"n", 1}}); }), "(no error)");
}

}  // namespace
}  // namespace ScriptsCore::Tools::Events
