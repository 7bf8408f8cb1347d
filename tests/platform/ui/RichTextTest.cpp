/*
 * Checks how markup text is cut into runs of plain text, coloured text and sprites. A table of
 * cases feeds one parameterised test that compares the parsed runs field by field; two separate
 * tests cover tag stripping and hex colours. The rule that runs through the table is that markup
 * the parser does not accept stays in the text as written, and no input is reported as an error.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

namespace Platform {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kMagenta{1, 0, 1, 1};
constexpr Color kDarkRed{0x7a / 255.0f, 0, 0, 1};

// The colour stays unset, which is different from any real colour: such a run has no colour tag
// around it.
TextRun Plain(std::string text) { return {.kind = TextRunKind::Text, .text = std::move(text)}; }
TextRun Colored(std::string text, Color c) { return {.kind = TextRunKind::Text, .text = std::move(text), .color = c}; }
TextRun SpriteAt(int index) { return {.kind = TextRunKind::Sprite, .spriteIndex = index}; }
// The index keeps its default value, and the test compares it too, so a sprite given by name must
// not get an index from the parser.
TextRun SpriteNamed(std::string name) {
    TextRun r{.kind = TextRunKind::Sprite};
    r.spriteName = std::move(name);
    return r;
}

// One row of the table. The name becomes part of the test's name, so it has to be unique and may
// hold only letters, digits and underscores.
struct ParseCase {
    const char* name;
    const char* markup;
    std::vector<TextRun> runs;
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, CutsMarkupIntoRuns) {
    const ParseCase& c = GetParam();
    const std::vector<TextRun> runs = RichText::Parse(c.markup);
    // Fatal on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].kind, c.runs[i].kind) << i;
        EXPECT_EQ(runs[i].text, c.runs[i].text) << i;
        EXPECT_EQ(runs[i].spriteIndex, c.runs[i].spriteIndex) << i;
        EXPECT_EQ(runs[i].spriteName, c.runs[i].spriteName) << i;
        // Also fatal, since the colour of both runs is read as soon as the parsed one has a value.
        ASSERT_EQ(runs[i].color.has_value(), c.runs[i].color.has_value()) << i;
        if (runs[i].color) {
            // Channels are byte values divided by 255, so they are compared with a small
            // tolerance.
            EXPECT_NEAR(runs[i].color->r, c.runs[i].color->r, 1e-6f) << i;
            EXPECT_NEAR(runs[i].color->g, c.runs[i].color->g, 1e-6f) << i;
            EXPECT_NEAR(runs[i].color->b, c.runs[i].color->b, 1e-6f) << i;
            EXPECT_NEAR(runs[i].color->a, c.runs[i].color->a, 1e-6f) << i;
        }
    }
}

// Some rules worth knowing here: closing a nested colour brings back the outer one, so "c" is red
// again after the magenta "b". Eight hex digits carry alpha, where 80 gives 128 / 255; six digits
// mean an alpha of 1. A rejected tag does not even split the text: "a < b <color=#ff0000" stays a
// single run. A colour that is never closed lasts to the end.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParse,
    ::testing::Values(ParseCase{"plain", "12 / 40", {Plain("12 / 40")}}, ParseCase{"empty", "", {}},
                      ParseCase{"colour", "a<color=#FF0000>b</color>c", {Plain("a"), Colored("b", kRed), Plain("c")}},
                      ParseCase{"two_colours_and_a_break",
                                "<color=#7a0000>(Mower)</color>\nCustomGame.<color=#ff00ff>speed</color>",
                                {Colored("(Mower)", kDarkRed), Plain("\nCustomGame."), Colored("speed", kMagenta)}},
                      ParseCase{"nested",
                                "<color=#ff0000>a<color=#ff00ff>b</color>c</color>",
                                {Colored("a", kRed), Colored("b", kMagenta), Colored("c", kRed)}},
                      ParseCase{"with_alpha", "<color=#FF000080>x</color>", {Colored("x", {1, 0, 0, 128 / 255.0f})}},
                      ParseCase{"quoted_colour", "<color=\"#ff0000\">x</color>", {Colored("x", kRed)}},
                      ParseCase{"sprite_index", "+5 <sprite=2>", {Plain("+5 "), SpriteAt(2)}},
                      ParseCase{"sprite_index_attribute", "<sprite index= 0>  12", {SpriteAt(0), Plain("  12")}},
                      ParseCase{"sprite_index_attribute_quoted", "<sprite index=\"3\">", {SpriteAt(3)}},
                      ParseCase{"sprite_name",
                                "<sprite name=\"coin\">x<sprite name=gem>",
                                {SpriteNamed("coin"), Plain("x"), SpriteNamed("gem")}},
                      ParseCase{"bad_hex_is_text", "<color=#GG0000>x", {Plain("<color=#GG0000>x")}},
                      ParseCase{"short_hex_is_text", "<color=#f00>x", {Plain("<color=#f00>x")}},
                      ParseCase{"unknown_tag_is_text", "<b>bold</b>", {Plain("<b>bold</b>")}},
                      ParseCase{"unclosed_bracket_is_text", "a < b <color=#ff0000", {Plain("a < b <color=#ff0000")}},
                      ParseCase{"unmatched_close_is_text", "x</color>", {Plain("x</color>")}},
                      ParseCase{"negative_sprite_is_text", "<sprite=-1>", {Plain("<sprite=-1>")}},
                      ParseCase{"unclosed_colour_runs_to_the_end", "<color=#ff0000>abc", {Colored("abc", kRed)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, StripTagsKeepsOnlyTheCharacters) {
    // Sprites leave nothing behind, not even a space, while the line break is kept.
    EXPECT_EQ(RichText::StripTags("<color=#7a0000>(a)</color>\nb<sprite=1>c"), "(a)\nbc");
}

TEST(RichText, HexColoursAcceptEitherCase) {
    auto lower = RichText::ParseHexColor("#7a00ff");
    auto upper = RichText::ParseHexColor("#7A00FF");
    ASSERT_TRUE(lower && upper);
    EXPECT_EQ(*lower, *upper);
    // The leading '#' is required, and five digits are too few.
    EXPECT_FALSE(RichText::ParseHexColor("7a00ff"));
    EXPECT_FALSE(RichText::ParseHexColor("#7a00f"));
}

}  // namespace
}  // namespace Platform
