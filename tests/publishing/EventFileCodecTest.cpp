// The event file's bytes: everything comes back exactly, and any damage is noticed.
#include "publishing/events/EventFileCodec.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace ScriptsCore::Tools::Events {
namespace {

// Three events that between them hold text, booleans and integers, the smallest and largest 64-bit
// values, non-ASCII keys, an empty entry and an event with nothing at all. The explicit length on
// the second value keeps its nul byte from ending the text early.
std::vector<Event> Samples() {
    return {
        Event::Builder("enter_menu", R"({"app_key":"k","menu_name":"settings"})")
            .Put("installation_id", "0f8fad5b-d9cb-469f-a165-70867728950e")
            .Put("local_ts_millis", std::int64_t{1735000000123})
            .Put("online", false)
            .Put("vendor_id", "android-vendor-id")
            .Put("trakli_id", "")
            .Build(),
        Event::Builder("odd", std::string("nul\0, \xff, \"q\", \\, \n", 17))
            .Put("min", std::numeric_limits<std::int64_t>::min())
            .Put("max", std::numeric_limits<std::int64_t>::max())
            .Put("t", true)
            .Put("été", "🌱")
            .Build(),
        Event::Builder("", "").Build(),
    };
}

TEST(EventFileCodec, ReadsBackExactlyWhatItWrote) {
    for (const std::vector<Event>& list : {std::vector<Event>{}, Samples()}) {
        DecodedEvents back = EventFileCodec::Decode(EventFileCodec::Encode(list));
        // Stops here on a refusal, because a failed decode holds no events and the loop below
        // indexes them.
        ASSERT_TRUE(back.Ok()) << back.error;
        EXPECT_EQ(back.events, list);
        // Order of kinds and of entries is part of the record: the JSON shows it.
        for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(Event::ToJson(back.events[i]), Event::ToJson(list[i]));
    }
}

// The published check value of CRC-32 over the nine ASCII digits: another polynomial, seed or
// final inversion would give a different number.
TEST(EventFileCodec, TheChecksumIsCrc32) { EXPECT_EQ(EventFileCodec::Crc32("123456789"), 0xCBF43926u); }

TEST(EventFileCodec, NoticesEveryKindOfDamage) {
    const std::string good = EventFileCodec::Encode(Samples());
    // Overwrites four bytes of a copy, lowest byte first, and leaves the stored checksum as it
    // was. At offset 8, just past the eight letters, the value 2 becomes 02 00 00 00.
    auto withU32 = [&](size_t at, uint32_t v) {
        std::string s = good;
        for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
        return s;
    };
    // A file whose checksum matches but whose events repeat a key: written by something else.
    auto resealed = [](std::string payload) {
        // Rebuilds the header by hand: eight letters, then version, payload size and checksum at
        // four bytes each, so the payload starts at byte 20.
        std::string s = "LCEVENTS";
        for (uint32_t v : {EventFileCodec::kVersion, static_cast<uint32_t>(payload.size()), EventFileCodec::Crc32(payload)})
            for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i));
        return s + payload;
    };
    std::string twoKeys;
    for (uint32_t v : {1u, 2u}) twoKeys.append(reinterpret_cast<const char*>(&v), 4);
    // Each entry is ten bytes: length 1, "k", length 1, "v". Writing it twice makes the repeated
    // key, while the checksum still matches.
    for (int i = 0; i < 2; ++i) twoKeys += std::string("\x01\0\0\0k\x01\0\0\0v", 10);
    twoKeys += std::string(8, '\0');
    std::string hugeCount;
    for (uint32_t v : {0x40000000u}) hugeCount.append(reinterpret_cast<const char*>(&v), 4);

    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    };
    // A null error asks only that the bytes are refused. The "another file" text is 23 bytes,
    // longer than the 20-byte header, so its letters give it away and not its size.
    const Case cases[] = {
        {"empty", "", "not an event file (no header)"},
        {"another file", "{\"events\":[]}..........", "not an event file (no header)"},
        {"newer version", withU32(8, 2), "written in version 2, this build reads version 1"},
        {"cut short", good.substr(0, good.size() - 3), nullptr},
        {"one byte more", good + "x", nullptr},
        {"a flipped byte",
         [&] {
             std::string s = good;
             // The middle lies well past the header, so the flipped bit is in the payload and the
             // checksum has to catch it.
             s[s.size() / 2] ^= 0x10;
             return s;
         }(),
         "the checksum does not match the contents"},
        {"a key twice", resealed(twoKeys), "Two times the same key: k"},
        {"a count past the end", resealed(hugeCount), "a count of 1073741824 runs past the end"},
        {"bytes after the last event", resealed(std::string("\0\0\0\0zz", 6)), "bytes are left after the last event"},
    };
    for (const Case& c : cases) {
        DecodedEvents d = EventFileCodec::Decode(c.bytes);
        EXPECT_FALSE(d.Ok()) << c.name;
        // A refused file yields no partial list, even when the damage sits behind readable events.
        EXPECT_TRUE(d.events.empty()) << c.name;
        if (c.error) EXPECT_EQ(d.error, c.error) << c.name;
    }
}

}  // namespace
}  // namespace ScriptsCore::Tools::Events
