// The custom-data text: its writers, its extractor's cutting rules, and handlers read from and
// written to it.
#include <gtest/gtest.h>

#include <clocale>

#include "music/CustomData.h"
#include "music/JsonFormat.h"

namespace MusicTool::Scripts::Data {
namespace {

using SO::CustomDataDescription;

// Pins the exact text of the writers: quotes inside a text are not escaped, and booleans are
// written with a capital letter.
TEST(JsonFormatTest, WritesPairsWithoutSpacesOrEscaping) {
    EXPECT_EQ(JsonFormat::FormatInt("hits", -12), "\"hits\":-12");
    EXPECT_EQ(JsonFormat::FormatText("label", "a \"b\""), "\"label\":\"a \"b\"\"");
    EXPECT_EQ(JsonFormat::FormatBool("on", true), "\"on\":True");
    EXPECT_EQ(JsonFormat::FormatBool("on", false), "\"on\":False");
    // Floats carry at most seven significant digits. 1234567 just fits and stays plain, while
    // 12345678 is rounded and gets an exponent; on the small side the change comes between 0.0001
    // and 0.00001.
    struct Case {
        float value;
        const char* text;
    } floats[] = {
        {1.5f, "1.5"},
        {3, "3"},
        {0, "0"},
        {-2.25f, "-2.25"},
        {0.1f, "0.1"},
        {1234567, "1234567"},
        {12345678, "1.234568E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {3.14159265f, "3.141593"},
    };
    for (const Case& c : floats) EXPECT_EQ(JsonFormat::FormatFloat("f", c.value), std::string("\"f\":") + c.text) << c.text;
}

TEST(JsonFormatTest, ExtractsThePieceAfterTheName) {
    struct Case {
        const char* name;
        const char* text;
        const char* piece;
    } cases[] = {
        {"b", "{\"a\":1,\"b\":\"two\"}", "two"},
        {"a", "{\"a\":\"\",\"b\":1}", "b"},     // an empty value is dropped: the next piece answers
        {"t", "{\"t\":\"x:y\",\"u\":2}", "x"},  // a separator inside a text cuts it
        {"z", "{\"a\":1}", ""},                 // absent
        {"1", "{\"a\":1}", ""},                 // the last piece
        {"a", "{\"a\":7,\"a\":8}", "7"},        // the first one
    };
    for (const Case& c : cases) EXPECT_EQ(JsonFormat::Extract(c.name, c.text), c.piece) << c.text;
    EXPECT_EQ(JsonFormat::ExtractInt("n", "{\"n\":42}"), 42);
    // A number must fill its whole piece: "4x" gives 0, not 4. Absent and malformed values
    // therefore look the same as a stored 0.
    EXPECT_EQ(JsonFormat::ExtractInt("n", "{\"n\":4x}"), 0);
    EXPECT_EQ(JsonFormat::ExtractInt("n", "{}"), 0);
    EXPECT_EQ(JsonFormat::ExtractFloat("f", "{\"f\":-0.25}"), -0.25f);
    EXPECT_EQ(JsonFormat::ExtractFloat("f", "{\"f\":1E-05}"), 0.00001f);
    EXPECT_EQ(JsonFormat::ExtractFloat("f", "{\"f\":abc}"), 0);
    // Only True and true count as set; 1, False and an absent name all read as false.
    struct Flag {
        const char* text;
        bool value;
    } flags[] = {
        {"{\"b\":True}", true}, {"{\"b\":true}", true}, {"{\"b\":False}", false}, {"{\"b\":1}", false}, {"{}", false},
    };
    for (const Flag& f : flags) EXPECT_EQ(JsonFormat::ExtractBool("b", f.text), f.value) << f.text;
}

TEST(JsonFormatTest, FloatsKeepTheirPointWhateverTheLanguageSettings) {
    // Where such a locale is installed it would write 1,5 through the C library.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // Stops at the first locale that is installed. If none is, the settings stay as they were and
    // the test passes without having tried a decimal comma.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C.UTF-8"})
        if (std::setlocale(LC_ALL, name)) break;
    const std::string text = "{" + JsonFormat::FormatFloat("f", 1.5f) + "}";
    const float back = JsonFormat::ExtractFloat("f", text);
    // The locale belongs to the whole process, so it is put back before the expectations and
    // cannot affect later tests.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(text, "{\"f\":1.5}");
    EXPECT_EQ(back, 1.5f);
}

// The four lists stand for whole numbers, floats, texts and booleans, in that order. An empty list
// leaves no gap or stray comma in the text.
TEST(CustomDataTest, DescriptionWritesDefaultsInKindOrder) {
    CustomDataDescription d{{"a"}, {"b"}, {}, {"c"}};
    EXPECT_EQ(d.FormatToJson(), "{\"a\":0,\"b\":0,\"c\":False}");
    EXPECT_EQ(CustomDataDescription{}.FormatToJson(), "{}");
    CustomDataDescription all{{"i"}, {"f"}, {"t"}, {"b"}};
    EXPECT_EQ(all.FormatToJson(), "{\"i\":0,\"f\":0,\"t\":\"\",\"b\":False}");
}

// Checks that a handler built from a description starts with the defaults, and that writing one
// and reading it back gives the same values. 1.75 is exact in binary and short in decimal, so the
// floats can be compared for equality.
TEST(CustomDataTest, HandlerRoundTripsThroughTheText) {
    const CustomDataDescription d{{"lane", "combo"}, {"speed"}, {"effect"}, {"bonus"}};
    CustomDataHandler defaults(d);
    EXPECT_EQ(defaults.IntValues.at("combo"), 0);
    EXPECT_EQ(defaults.TextValues.at("effect"), "");
    EXPECT_FALSE(defaults.BoolValues.at("bonus"));
    EXPECT_EQ(CustomDataHandler::ToJson(d, defaults), d.FormatToJson());

    CustomDataHandler h(d);
    h.IntValues["lane"] = 3;
    h.IntValues["combo"] = -2;
    h.FloatValues["speed"] = 1.75f;
    h.TextValues["effect"] = "spark";
    h.BoolValues["bonus"] = true;
    const std::string text = CustomDataHandler::ToJson(d, h);
    // Within a kind the order is that of the description: lane comes before combo, although name
    // order would swap them.
    EXPECT_EQ(text, "{\"lane\":3,\"combo\":-2,\"speed\":1.75,\"effect\":\"spark\",\"bonus\":True}");
    const CustomDataHandler back(d, text);
    EXPECT_EQ(back.IntValues, h.IntValues);
    EXPECT_EQ(back.FloatValues, h.FloatValues);
    EXPECT_EQ(back.TextValues, h.TextValues);
    EXPECT_EQ(back.BoolValues, h.BoolValues);

    // Only the described fields the handler holds are written.
    h.FloatValues.clear();
    // One field of a kind can be missing while the other remains, so combo is still written and
    // becomes the first pair, without a leading comma.
    h.IntValues.erase("lane");
    EXPECT_EQ(CustomDataHandler::ToJson(d, h), "{\"combo\":-2,\"effect\":\"spark\",\"bonus\":True}");
    CustomDataHandler none(d);
    none.IntValues.clear();
    none.FloatValues.clear();
    none.TextValues.clear();
    none.BoolValues.clear();
    EXPECT_EQ(CustomDataHandler::ToJson(d, none), "{}");
}

}  // namespace
}  // namespace MusicTool::Scripts::Data
