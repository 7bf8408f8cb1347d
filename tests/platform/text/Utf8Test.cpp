// The one UTF-8 check: which sequences are well formed, how text decodes, and the editing helpers.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/Utf8.h"

namespace Platform {
namespace {

constexpr char32_t R = 0xFFFD;

// The rule is one U+FFFD for each byte that is not part of a well-formed sequence, not one for
// each broken sequence. E2 9C cut off by the end therefore gives two, and the surrogate ED A0 80
// gives three.
TEST(Utf8Test, EveryBadByteDecodesToOneReplacement) {
    struct Case {
        const char* what;
        std::string text;
        std::u32string decoded;
    };
    // C0 AF is overlong because it spells U+002F in two bytes where one is enough. F4 90 80 80
    // would be U+110000, one past the last code point.
    const Case cases[] = {
        {"empty", "", U""},
        {"plain", "abc", U"abc"},
        {"two bytes", "caf\xC3\xA9", U"caf\u00E9"},
        {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
        {"four bytes", "\xF0\x9F\x8C\xB1", U"\U0001F331"},
        {"the last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"a byte that starts nothing", "bad \xFF byte", std::u32string(U"bad ") + R + U" byte"},
        {"a lone continuation", "\x80x", std::u32string{R, U'x'}},
        {"cut short by the end", "cut \xE2\x9C", std::u32string(U"cut ") + R + R},
        {"cut short by a plain byte",
         "\xE2\x9C"
         "a",
         std::u32string{R, R, U'a'}},
        {"overlong two bytes", "overlong \xC0\xAF", std::u32string(U"overlong ") + R + R},
        {"overlong three bytes", "\xE0\x80\xAF", std::u32string{R, R, R}},
        {"overlong four bytes", "\xF0\x80\x80\xAF", std::u32string{R, R, R, R}},
        {"surrogate", "surrogate \xED\xA0\x80", std::u32string(U"surrogate ") + R + R + R},
        {"past U+10FFFF", "\xF4\x90\x80\x80", std::u32string{R, R, R, R}},
        {"a five-byte lead", "\xF8\x88\x80\x80\x80", std::u32string{R, R, R, R, R}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8Decode(c.text), c.decoded) << c.what;
        EXPECT_EQ(Utf8Length(c.text), c.decoded.size()) << c.what;
        // The sequence check agrees: a text is well formed exactly when nothing decodes to U+FFFD.
        size_t i = 0;
        // Stops at the first length of 0, so i reaches the end only for well-formed text; in the
        // 0xFF row it stays at 4. The check below holds because no row contains a real, encoded
        // U+FFFD.
        while (i < c.text.size() && Utf8SequenceLength(std::string_view(c.text).substr(i)) > 0)
            i += Utf8SequenceLength(std::string_view(c.text).substr(i));
        EXPECT_EQ(i == c.text.size(), c.decoded.find(R) == std::u32string::npos) << c.what;
    }
}

TEST(Utf8Test, TheSequenceLengthIsThatOfTheFirstSequenceOnly) {
    // Zero means that no well-formed sequence starts here, and empty text counts too, so a loop
    // that steps by this length must stop on 0.
    EXPECT_EQ(Utf8SequenceLength(""), 0u);
    EXPECT_EQ(Utf8SequenceLength("ab"), 1u);
    EXPECT_EQ(Utf8SequenceLength("\xC3\xA9\xC3\xA9"), 2u);
    // An encoded U+FFFD is well formed and has a length, unlike the bad bytes that decode to it.
    EXPECT_EQ(Utf8SequenceLength("\xEF\xBF\xBD"), 3u);
    EXPECT_EQ(Utf8SequenceLength("\xF0\x9F\x8C\xB1z"), 4u);
    EXPECT_EQ(Utf8SequenceLength("\xED\x9F\xBF"), 3u);  // U+D7FF, just below the surrogates
    EXPECT_EQ(Utf8SequenceLength("\xC1\xBF"), 0u);
}

TEST(Utf8Test, AppendedCodePointsDecodeBack) {
    // The values sit around the points where the encoding grows: one byte up to 0x7F, two up to
    // 0x7FF, three up to 0xFFFF and four beyond.
    for (char32_t cp : {U'\0', U'a', char32_t{0x7F}, char32_t{0x80}, char32_t{0x7FF}, char32_t{0x800}, char32_t{0xFFFD},
                        char32_t{0x10000}, char32_t{0x10FFFF}}) {
        std::string s;
        Utf8Append(s, cp);
        EXPECT_EQ(Utf8SequenceLength(s), s.size()) << static_cast<uint32_t>(cp);
        EXPECT_EQ(Utf8Decode(s), std::u32string(1, cp)) << static_cast<uint32_t>(cp);
    }
}

TEST(Utf8Test, PopBackRemovesTheWholeLastCodePoint) {
    // Covers last characters of one to four bytes; removing a single byte would leave a broken
    // sequence behind. Empty text stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"ab", "a"}, {"a\xC3\xA9", "a"}, {"a\xE2\x82\xAC", "a"}, {"a\xF0\x9F\x8C\xB1", "a"}, {"\xC3\xA9", ""},
    };
    for (auto [text, left] : cases) {
        Utf8PopBack(text);
        EXPECT_EQ(text, left);
    }
}

}  // namespace
}  // namespace Platform
