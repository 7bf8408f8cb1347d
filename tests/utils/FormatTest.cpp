// Number formats, hexadecimal digits and colours.
#include <gtest/gtest.h>

#include <map>

#include "frame/support/LogLines.h"
#include "platform/log/Log.h"
#include "utils/Tools.h"

namespace Core {
namespace {

using Platform::LogSeverity;

// Pins the exact text that the Tools helpers produce for numbers, durations, chances, hexadecimal
// digits, colours and lists, mostly by walking pairs of input and expected string. Chance is a
// small IRandomizable with a fixed probability and a name, which the percentage and the listing
// with chances turn into text. The tests share no state, and the one that provokes an error
// captures the log first.
struct Chance : IRandomizable {
    explicit Chance(float c) : chance(c) {}
    float chance;
    float RandomChance() const override { return chance; }
    std::string ToString() const { return "chance"; }
};

TEST(FormatTest, FormatsByKind) {
    struct Case {
        float value;
        EnumFloatFormat format;
        const char* expected;
    };
    const Case cases[] = {
        {2.5f, EnumFloatFormat::Int, "2"},
        {-0.5f, EnumFloatFormat::Int, "-1"},  // rounded down
        {12.345f, EnumFloatFormat::Float_F2, "12.35"},
        {12.3f, EnumFloatFormat::Distance, "12.3m"},
        {75.4f, EnumFloatFormat::DurationSecs, "01:15"},
    };
    for (const Case& c : cases) EXPECT_EQ(Tools::Format(c.value, c.format), c.expected) << c.value;
}

TEST(FormatTest, AnUnsupportedFormatIsAnErrorWithAMarkedValue) {
    // Has to exist before the call, because the error line is looked up in its sink afterwards.
    Platform::ScopedLogCapture log;
    EXPECT_EQ(Tools::Format(2.5f, EnumFloatFormat::None), "NO_FORMAT_2.5");
    EXPECT_TRUE(Testing::HasLine(log.Sink(), "[Tools] Format but FormatValue: None not yet supported", LogSeverity::Error));
}

TEST(FormatTest, Durations) {
    struct Case {
        float secs;
        const char* expected;
    };
    // Fractions are dropped, not rounded, so 59.9 stays below the minute. 3725 = 1 * 3600 + 2 * 60
    // + 5 gives "01:02:05".
    const Case cases[] = {{5, "05s"}, {59.9f, "59s"}, {60, "01:00"}, {75.4f, "01:15"}, {3600, "01:00:00"}, {3725, "01:02:05"}};
    for (const Case& c : cases) EXPECT_EQ(Tools::FormatFloatToTime(c.secs), c.expected) << c.secs;
    // The timer form keeps its minutes even at zero, where FormatFloatToTime switches to the "05s"
    // form.
    EXPECT_EQ(Tools::DisplaySecondsAsTimer(125), "02:05");
    EXPECT_EQ(Tools::DisplaySecondsAsTimer(7), "00:07");
}

TEST(FormatTest, ChancesAndHexadecimal) {
    EXPECT_EQ(Tools::DisplayChancePercent(Chance(0.25f)), "25%");
    EXPECT_EQ(Tools::DisplayChancePercent(Chance(1)), "100%");
    EXPECT_EQ(Tools::GetHex(0), '0');
    EXPECT_EQ(Tools::GetHex(11), 'B');
    EXPECT_EQ(Tools::GetHex(15), 'F');
    EXPECT_THROW(Tools::GetHex(16), std::out_of_range);
    EXPECT_EQ(Tools::RGBToHex(Platform::Color::White()), "FFFFFF");
    // 0.2 * 255 = 51 = 0x33; the alpha of 0 does not appear in the text.
    EXPECT_EQ(Tools::RGBToHex({0.2f, 0, 1, 0}), "3300FF");
    EXPECT_EQ(Tools::RGBToHex({2, -1, 0.5f, 1}), "FF0080");  // out of range channels are clamped
}

TEST(FormatTest, DebugListings) {
    const std::vector<std::string> names{"a", "b"};
    EXPECT_EQ(Tools::GetFullInfo(std::vector<std::string>{}), "Empty");
    EXPECT_EQ(Tools::GetFullInfo(names), "#2\na\nb\n");
    // With false the count line goes and ", " follows each entry, the last one included.
    EXPECT_EQ(Tools::GetFullInfo(names, false), "a, b, ");
    const std::string* missing = nullptr;
    const std::string b = "b";
    EXPECT_EQ(Tools::GetFullInfo(std::vector<const std::string*>{missing, &b}), "#2\nnullElement\nb\n");
    EXPECT_EQ(Tools::GetFullInfo(std::map<std::string, int>{{"a", 1}, {"b", 2}}, false), "a: 1, b: 2, ");
    Chance one(0.5f);
    EXPECT_EQ(Tools::GetFullInfoWithRandomChance(std::vector<Chance*>{&one}), "#1\nchance(0.5)\n");
}

}  // namespace
}  // namespace Core
