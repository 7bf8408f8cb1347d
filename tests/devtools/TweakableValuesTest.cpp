/*
 * Checks how texts become typed field values and how a field's type is named. The fixture reflects
 * the members of one Mower into a list of field descriptions, and each table row picks a field
 * from it by name. Accepted texts go through Parse and back through ToText, refused ones must
 * raise the exception class their row gives. The last test needs no fixture: it builds Tweakable
 * marks directly and reads the two deltas each form yields.
 */
#include "devtools/TweakableValues.h"

#include <gtest/gtest.h>

#include "devtools/TweakableFixture.h"

namespace Core::Testing {
namespace {

class TweakableValuesTest : public Platform::Testing::EngineFixture {
protected:
    // Must stay declared above fields: members are built in declaration order, and FieldsOf reads
    // this object while fields is being initialised.
    Mower mowerFields;
    // The reference points into the fixture's own list, so it lives as long as the test. A name
    // that is not there throws, so a misspelt table row fails instead of being skipped.
    const Platform::FieldInfo& Field(const std::string& name) {
        for (const auto& f : fields)
            if (f.Name() == name) return f;
        throw std::runtime_error("no field " + name);
    }
    std::vector<Platform::FieldInfo> fields = Platform::FieldsOf(mowerFields);
};

TEST_F(TweakableValuesTest, TextsParseAsTheFieldsTypeWithTheUsualRules) {
    const struct {
        const char* field;
        const char* text;
        const char* shown;  // the value parsed, as a row shows it
    } good[] = {
        {"count", " +7 ", "7"},
        {"count", "-2147483648", "-2147483648"},
        {"speed", "2.5", "2.5"},
        {"speed", "1e3", "1000"},
        {"precise", "0.1", "0.1"},
        {"big", "-9000000000", "-9000000000"},
        {"positive", "4000000000", "4000000000"},
        {"on", "TRUE", "True"},
        {"on", " false ", "False"},
        {"label", " keep spaces ", " keep spaces "},
        {"mood", "Angry", "Angry"},
    };
    for (const auto& c : good) {
        const Platform::FieldInfo& f = Field(c.field);
        // Comparing text after a round trip covers both directions: " +7 " must lose its spaces
        // and sign, 1e3 must come back as 1000, yet a string field keeps its outer spaces.
        EXPECT_EQ(TweakableValues::ToText(f, TweakableValues::Parse(f, c.text)), c.shown) << c.field << " " << c.text;
    }
}

// Range is for well-formed numbers the type cannot hold: 2147483648 is one past the largest int,
// 4294967296 one past the largest 32-bit unsigned, 1e60 far beyond a float. A minus sign on the
// unsigned field counts as Format. Enum names are case-sensitive, although TRUE passes for a bool.
TEST_F(TweakableValuesTest, TextsThatDoNotParseRaiseAFormatOrARangeError) {
    enum Error { Format, Range };
    const struct {
        const char* field;
        const char* text;
        Error error;
    } bad[] = {
        {"count", "12a", Format},   {"count", "", Format},      {"count", "1.5", Format},          {"count", "2147483648", Range},
        {"count", "--1", Format},   {"positive", "-1", Format}, {"positive", "4294967296", Range}, {"big", "1.5", Format},
        {"speed", "abc", Format},   {"speed", "1,5", Format},   {"speed", "1e60", Range},          {"precise", "", Format},
        {"on", "yes", Format},      {"on", "1", Format},        {"mood", "angry", Format},         {"mood", "3", Format},
        {"target", "Flag", Format},
    };
    for (const auto& c : bad) {
        const Platform::FieldInfo& f = Field(c.field);
        if (c.error == Format) EXPECT_THROW(TweakableValues::Parse(f, c.text), std::invalid_argument) << c.field << " " << c.text;
        else EXPECT_THROW(TweakableValues::Parse(f, c.text), std::out_of_range) << c.field << " " << c.text;
    }
    try {
        // The table above already demands the exception for this text; here the wording is pinned,
        // with the input in quotes and the type under its displayed name.
        TweakableValues::Parse(Field("count"), "12a");
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "\"12a\" is not a valid int");
    }
}

TEST_F(TweakableValuesTest, TheSupportedTypesHaveTheirNames) {
    EXPECT_EQ(TweakableValues::TypesDict().size(), 8u);
    const struct {
        const char* field;
        const char* name;
    } cases[] = {{"count", "int"},    {"positive", "uint"},  {"big", "long"},          {"speed", "float"}, {"on", "bool"},
                 {"label", "string"}, {"precise", "double"}, {"target", "gameObject"}, {"mood", "enum"}};
    for (const auto& c : cases) EXPECT_EQ(TweakableValues::FieldTypeStr(Field(c.field)), c.name) << c.field;
    Cart cart;
    // A field of an unsupported type yields an empty name, not an exception.
    EXPECT_EQ(TweakableValues::FieldTypeStr(Platform::FieldsOf(cart)[0]), "");
}

TEST(TweakableMark, ItsThreeForms) {
    EXPECT_EQ(Tweakable().floatDelta, 0.1f);
    EXPECT_EQ(Tweakable().intDelta, 1);
    EXPECT_EQ(Tweakable(2.5f).floatDelta, 2.5f);
    // 2.5 to 2 would fit a plain cast too; the -0.5 case below tells them apart, since a cast
    // would give 0.
    EXPECT_EQ(Tweakable(2.5f).intDelta, 2);
    EXPECT_EQ(Tweakable(-0.5f).intDelta, -1);  // rounded down
    EXPECT_EQ(Tweakable(3).floatDelta, 3.0f);
    EXPECT_EQ(Tweakable(3).intDelta, 3);
}

}  // namespace
}  // namespace Core::Testing
