// Standard-or-custom keys: text forms, none, equality.
#include <gtest/gtest.h>

#include "data/TypeOfGamestat.h"
#include "data/TypeOfSound.h"
#include "data/TypeOfText.h"
#include "data/TypeOfVFX.h"

namespace Core {
namespace {

// Pins down how keys made of a standard and a custom value print, count as none and compare. A
// standard value takes precedence, the custom one matters only when the standard is None, and a
// key is none when both are. The text forms deserve care because saved gamestat preferences carry
// them in their names, as in "iGamestat_[Gamestat-Std] Level_ValueCurrentPersistent".
TEST(KeysTest, TextFormsOfTheFourKeyRecords) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // The forms are compared in full because their prefixes are not uniform: gamestats print
    // "Gamestat-Std", the other three kinds "-Standard" after the type name.
    const Case cases[] = {
        {TypeOfGamestat(EnumGamestatTypeStd::Level).ToString(), "[Gamestat-Std] Level"},
        {TypeOfGamestat(EnumGamestatTypeCustom::None).ToString(), "[TypeOfGamestat] IsNone"},
        {TypeOfSound(SoundRef::Core_Buy, EnumSoundCustom::None).ToString(), "[TypeOfSound-Standard] Core_Buy"},
        {TypeOfSound().ToString(), "[TypeOfSound] IsNone"},
        {TypeOfText(EnumTextType::Quest_ChallengeN).ToString(), "[TypeOfText-Standard] Quest_ChallengeN"},
        {TypeOfText().ToString(), "[TypeOfText] IsNone"},
        {TypeOfVFX(EffectType::GetCoin, EnumEffectVFXCustom::None).ToString(), "[TypeOfVFX-Standard] GetCoin"},
        {TypeOfVFX().ToString(), "[TypeOfVFX] IsNone"},
        // A custom kind beyond the game's list has no name: its number stands in.
        {TypeOfGamestat(static_cast<EnumGamestatTypeCustom>(2)).ToString(), "[Gamestat-Custom] 2"},
        {TypeOfSound(SoundRef::None, static_cast<EnumSoundCustom>(3)).ToString(), "[TypeOfSound-Custom] 3"},
        {TypeOfText(EnumTextType::None, static_cast<EnumTextCustom>(1)).ToString(), "[TypeOfText-Custom] 1"},
        {TypeOfVFX(EffectType::None, static_cast<EnumEffectVFXCustom>(4)).ToString(), "[TypeOfVFX-Custom] 4"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// With both values set, the custom 1 does not show in the text. A custom value alone is still
// enough to make a key count as set.
TEST(KeysTest, TheStandardValueWins) {
    const TypeOfGamestat both(EnumGamestatTypeStd::Score, static_cast<EnumGamestatTypeCustom>(1));
    EXPECT_EQ(both.ToString(), "[Gamestat-Std] Score");
    EXPECT_FALSE(both.IsNone());
    EXPECT_TRUE(TypeOfGamestat().IsNone());
    EXPECT_FALSE(TypeOfGamestat(static_cast<EnumGamestatTypeCustom>(1)).IsNone());
}

// The comparison follows the key it is called on, so it is not symmetric: level against none is
// false, yet none against level is true. Callers must mind which side they call it on. A null
// argument is simply unequal.
TEST(KeysTest, CheckEquals) {
    const TypeOfGamestat none;
    const TypeOfGamestat level(EnumGamestatTypeStd::Level);
    const TypeOfGamestat score(EnumGamestatTypeStd::Score);
    const TypeOfGamestat custom1(static_cast<EnumGamestatTypeCustom>(1));
    EXPECT_FALSE(level.CheckEquals(nullptr));
    EXPECT_TRUE(level.CheckEquals(&level));
    EXPECT_FALSE(level.CheckEquals(&score));
    EXPECT_FALSE(level.CheckEquals(&none));
    // A none key compares custom values: every key whose custom value is 0 equals it.
    EXPECT_TRUE(none.CheckEquals(&level));
    EXPECT_TRUE(none.CheckEquals(&none));
    EXPECT_FALSE(none.CheckEquals(&custom1));
    EXPECT_TRUE(custom1.CheckEquals(&custom1));
}

}  // namespace
}  // namespace Core
