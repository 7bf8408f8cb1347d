// Localized texts: forced language, device language, English fallback, "#X".
#include <gtest/gtest.h>

#include "frame/support/CoreSceneFixture.h"
#include "frame/support/LogLines.h"
#include "platform/app/Application.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;
using Platform::SystemLanguage;

// Looks up localized texts under a forced or a device language and checks what comes back when a
// translation is absent. SetUp replaces two text records with known translations before the scene
// loads, and each test then picks a language through the options or the application. The two
// routes differ on a gap: a forced language reports an error, while the device language quietly
// falls back to English.
class InfoTextTest : public CoreSceneFixture {
protected:
    void SetUp() override {
        // Records are addressed by the numeric value of their text kind, so the table must hold an
        // entry at each kind's index.
        Build([](RecordingGameManager&, CoreData& d) {
            d.allInfosText[static_cast<int>(EnumTextType::GameStatName_Level)].allTextLocalised = {
                {SystemLanguage::English, "Level"}, {SystemLanguage::French, "Niveau"}};
            d.allInfosText[static_cast<int>(EnumTextType::Quest_ChallengeN)].allTextLocalised = {
                {SystemLanguage::English, "Challenge #X of #X"}};
        });
        LoadToEnd();
        // The application object outlives the test, so its language is remembered here and put
        // back in TearDown.
        language = Platform::Application::Current().systemLanguage();
    }
    void TearDown() override { Platform::Application::Current().setSystemLanguage(language); }
    SystemLanguage language{};
};

TEST_F(InfoTextTest, AForcedLanguageIsUsedWhenTheRecordHasIt) {
    options.isForceLang = true;
    options.languageForced = SystemLanguage::French;
    EXPECT_EQ(InfoText::GetTextLocalizedFrom(EnumTextType::GameStatName_Level), "Niveau");
}

// There is no English fallback here even though the record has an English text: the key's text
// form is returned instead. Two lookups log two errors, so repeats are not suppressed.
TEST_F(InfoTextTest, AForcedLanguageTheRecordLacksGivesTheKeyTextAndOneErrorPerLookup) {
    options.isForceLang = true;
    options.languageForced = SystemLanguage::German;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(InfoText::GetTextLocalizedFrom(EnumTextType::GameStatName_Level), "[TypeOfText-Standard] GameStatName_Level");
    EXPECT_EQ(
        CountLines(*log.operator->(), "[iText] DID NOT FOUND TEXT: [TypeOfText-Standard] GameStatName_Level", LogSeverity::Error),
        2);
}

// French is present and used; Spanish is not, so the English text is returned with no error
// logged.
TEST_F(InfoTextTest, TheDeviceLanguageFallsBackToEnglish) {
    Platform::Application::Current().setSystemLanguage(SystemLanguage::French);
    EXPECT_EQ(InfoText::GetTextLocalizedFrom(EnumTextType::GameStatName_Level), "Niveau");
    Platform::Application::Current().setSystemLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(InfoText::GetTextLocalizedFrom(EnumTextType::GameStatName_Level), "Level");
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
}

// One value fills both marks, so "7" gives "Challenge 7 of 7". Inserted text must not be scanned
// again, since a value containing the mark would otherwise be expanded repeatedly.
TEST_F(InfoTextTest, EveryPlaceholderIsReplaced) {
    EXPECT_EQ(InfoText::GetTextLocalizedFrom(EnumTextType::Quest_ChallengeN, "7"), "Challenge 7 of 7");
    EXPECT_EQ(InfoText::ReplaceX("a#Xb", "#X#X"), "a#X#Xb");  // a value holding the mark is not replaced again
}

// A key with neither a standard nor a custom kind gives the literal text ERROR and logs the
// problem.
TEST_F(InfoTextTest, KeysResolveTheirTextAndANoneKeyIsAnError) {
    EXPECT_EQ(TypeOfText(EnumTextType::GameStatName_Level).TextLocalized(), "Level");
    EXPECT_EQ(TypeOfText().TextLocalized(), "ERROR");
    EXPECT_TRUE(HasLine(*log.operator->(), "[SettingsText] TextLocalized but both enum are None!", LogSeverity::Error));
}

// A record with a kind but only a French text is an error, while a record of no kind is skipped.
// Two checks therefore log a single error.
TEST_F(InfoTextTest, IntegrityAsksForAnEnglishText) {
    InfoText french;
    french.TypeText = TypeOfText(EnumTextType::RateUs_Rate);
    french.allTextLocalised = {{SystemLanguage::French, "Noter"}};
    french.CheckIntegrity();
    InfoText none;
    none.CheckIntegrity();
    EXPECT_EQ(log->Count(LogSeverity::Error), 1);
    EXPECT_TRUE(HasLine(*log.operator->(), "[iText] CheckIntegrity no English found me: [TypeOfText-Standard] RateUs_Rate",
                        LogSeverity::Error));
}

}  // namespace
}  // namespace Core::Testing
