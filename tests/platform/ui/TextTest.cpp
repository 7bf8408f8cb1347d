/*
 * Checks text measuring, line breaking, run colours and font loading. Exact widths depend on the
 * font, so most checks compare one measured text with another, or with multiples of a measured
 * letter, instead of with fixed numbers. The default font path is shared by the whole process, and
 * the fixture sets it back after each test.
 */
#include <gtest/gtest.h>

#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLines.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiRect.h"

namespace Platform::Testing {
namespace {

class TextMeasure : public UiFixture {
protected:
    // Runs even when a test fails, so a test that points the default path at a missing file cannot
    // spoil the ones after it.
    ~TextMeasure() override { Font::SetDefaultPath(Font::kDefaultPath); }
    // Each call makes a new object outside any canvas; measuring needs none.
    Text& MakeText(std::string s, float size = 36) {
        Text& t = SceneObject::Create("t").AddComponent<Text>(std::move(s));
        t.SetFontSize(size);
        return t;
    }
};

TEST_F(TextMeasure, WidthGrowsWithTheTextAndTheFontSize) {
    Text& t = MakeText("Lawn");
    const float lawn = t.RenderedWidth();
    EXPECT_GT(lawn, 0);
    t.SetText("Lawn Crew");
    const float crew = t.RenderedWidth();
    EXPECT_GT(crew, lawn);
    t.SetFontSize(72);
    EXPECT_NEAR(t.RenderedWidth(), crew * 2, crew * 0.01f);
    // A narrow letter is narrower than a wide one in a proportional font.
    EXPECT_LT(MakeText("iiii").RenderedWidth(), MakeText("WWWW").RenderedWidth());
}

TEST_F(TextMeasure, TagsTakeNoRoomAndSpritesTakeASquare) {
    const float plain = MakeText("12 coins").RenderedWidth();
    EXPECT_FLOAT_EQ(MakeText("<color=#ff0000>12</color> coins").RenderedWidth(), plain);
    // A sprite is as wide as the font size, here 40.
    EXPECT_NEAR(MakeText("12 coins<sprite=0>", 40).RenderedWidth(), MakeText("12 coins", 40).RenderedWidth() + 40, 1e-3f);
    Text& literal = MakeText("<color=#ff0000>12</color> coins");
    literal.SetRichTextEnabled(false);
    EXPECT_GT(literal.RenderedWidth(), plain);
    EXPECT_EQ(literal.PlainText(), "<color=#ff0000>12</color> coins");
}

TEST_F(TextMeasure, LinesAreMeasuredApart) {
    Text& two = MakeText("short\nmuch longer line");
    EXPECT_FLOAT_EQ(two.RenderedWidth(), MakeText("much longer line").RenderedWidth());
    EXPECT_EQ(two.LineCount(), 2);
    const float one = MakeText("short").RenderedHeight();
    EXPECT_NEAR(two.RenderedHeight(), 2 * one, 1e-3f);
    two.SetLineSpacing(1.5f);
    // The spacing factor counts between lines but not after the last one: 1 + 1.5 = 2.5 line
    // heights.
    EXPECT_NEAR(two.RenderedHeight(), 2.5f * one, 1e-3f);
}

// Wrapped to its rectangle, a line breaks after its last space that keeps it inside; a word
// longer than the rectangle breaks before the character that passes it; '\n' still splits.
TEST_F(TextMeasure, AWrappedTextBreaksToItsRectangle) {
    const float words = MakeText("Swipe to").RenderedWidth();
    const float all = MakeText("Swipe to steer").RenderedWidth();
    SceneObject& holder = SceneObject::Create("wrapped", &PixelCanvas().Tf());
    UiRect& rect = holder.AddComponent<UiRect>();
    // Halfway between the two widths: "Swipe to" fits and the whole text does not, whatever the
    // font.
    rect.SetSize({(words + all) * 0.5f, 100});
    Text& t = holder.AddComponent<Text>("Swipe to steer");
    EXPECT_EQ(t.LineCount(), 1);  // wrapping is asked for
    t.SetWrap(true);
    EXPECT_EQ(t.LineCount(), 2);
    EXPECT_FLOAT_EQ(t.RenderedWidth(), words);  // the kept line ends before its space

    // Held for the whole test, because the raw pointer from it is handed to the line breaker
    // below.
    const std::shared_ptr<const Font> font = t.GetFont();
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const float m = font->Advance(U'm', 36);
    // In order: a break at the last space that fits, since three words need over 9 m; a break
    // inside a long word, since four letters fit in 4.5 m and five do not; a break from '\n' alone
    // in a wide rectangle; and a width of 0, which turns wrapping off.
    const Case cases[] = {
        {"mmm mmm mmm", m * 7.5f, {"mmm mmm", "mmm"}},
        {"mmmmmm", m * 4.5f, {"mmmm", "mm"}},
        {"mm\nmm mm", m * 100, {"mm", "mm mm"}},
        {"mm mm", 0, {"mm mm"}},
    };
    for (const Case& c : cases) {
        const std::vector<TextRun> runs = RichText::Parse(c.text);
        const std::vector<TextLine> lines = BreakTextLines(font.get(), runs, 36, c.width);
        std::vector<std::string> got;
        for (const TextLine& line : lines) {
            std::string s;
            // Narrowing to char is enough because the cases hold only ASCII.
            for (const TextLineItem& item : line.items) s += static_cast<char>(item.codepoint);
            got.push_back(s);
            // Skipped for width 0, where the line is meant to be wider than the limit.
            if (c.width > 0) EXPECT_LE(line.width, c.width + 1e-3f) << c.text;
        }
        EXPECT_EQ(got, c.lines) << c.text;
    }

    rect.SetSize({words * 10, 100});  // the rectangle grows: measured again
    EXPECT_EQ(t.LineCount(), 1);
}

TEST_F(TextMeasure, RunsCarryTheirColourOrTheTextColour) {
    Text& t = MakeText("a<color=#ff0000>b</color>");
    t.SetColor({0, 1, 0, 1});
    ASSERT_EQ(t.Runs().size(), 2u);
    EXPECT_EQ(t.RunColor(t.Runs()[0]), (Color{0, 1, 0, 1}));
    EXPECT_EQ(t.RunColor(t.Runs()[1]), (Color{1, 0, 0, 1}));
    EXPECT_EQ(t.PlainText(), "ab");
}

TEST_F(TextMeasure, AMissingFontFileIsAClearError) {
    // Caught by hand instead of with EXPECT_THROW because the message is checked too: it must name
    // the path that failed.
    try {
        Font::Load("/nonexistent/fonts/Nope.ttf");
        FAIL() << "no error";
    } catch (const FontError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/fonts/Nope.ttf"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Font::Load("/etc/hostname"), FontError);  // a file, but not a font
}

TEST_F(TextMeasure, WithoutTheDefaultFontTextsMeasureEmptyAndTheErrorIsLoggedOnce) {
    Font::SetDefaultPath("/nonexistent/fonts/Default.ttf");
    Text& t = MakeText("abc<sprite=0>", 30);
    // A sprite's size comes from the font size, so it keeps its 30 units without a font, while the
    // letters count for nothing.
    EXPECT_FLOAT_EQ(t.RenderedWidth(), 30);  // only the sprite
    // Only measured to run into the missing font a second time; the error count must stay at 1.
    MakeText("more").RenderedWidth();
    EXPECT_EQ(log->Count(LogSeverity::Error), 1);
    EXPECT_TRUE(log->Contains("/nonexistent/fonts/Default.ttf", LogSeverity::Error));
}

TEST_F(TextMeasure, TheFontRasterizesGlyphsForTheAtlas) {
    auto font = Font::Default();
    ASSERT_TRUE(font);
    GlyphBitmap a = font->Rasterize(U'A', 32);
    EXPECT_GT(a.width, 0);
    EXPECT_GT(a.height, 0);
    // One byte per pixel, with no padding between rows.
    EXPECT_EQ(a.pixels.size(), static_cast<size_t>(a.width * a.height));
    EXPECT_TRUE(std::any_of(a.pixels.begin(), a.pixels.end(), [](unsigned char p) { return p > 128; }));
    // A space has no shape to draw, so its bitmap is empty.
    EXPECT_TRUE(font->Rasterize(U' ', 32).pixels.empty());
    EXPECT_GT(font->LineHeight(32), 32 * 0.9f);
}

}  // namespace
}  // namespace Platform::Testing
