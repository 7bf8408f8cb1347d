#include "platform/app/Application.h"

#include <gtest/gtest.h>

#include "support/ScopedEnv.h"

namespace Platform {
namespace {

struct LocaleCase {
    const char* locale;
    SystemLanguage language;
    const char* country;
};

class ParseLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(ParseLocaleTest, ReadsLanguageAndRegion) {
    const LocaleCase& c = GetParam();
    const LocaleInfo info = ParseLocale(c.locale);
    EXPECT_EQ(SystemLanguageName(info.language), SystemLanguageName(c.language));
    EXPECT_EQ(info.country, c.country);
}

INSTANTIATE_TEST_SUITE_P(Application, ParseLocaleTest,
                         ::testing::Values(LocaleCase{"fr_FR.UTF-8", SystemLanguage::French, "FR"},
                                           LocaleCase{"en_US", SystemLanguage::English, "US"},
                                           LocaleCase{"pt_br.utf8", SystemLanguage::Portuguese, "BR"},
                                           LocaleCase{"sr_RS@latin", SystemLanguage::SerboCroatian, "RS"},
                                           LocaleCase{"nb_NO.UTF-8", SystemLanguage::Norwegian, "NO"},
                                           LocaleCase{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "TW"},
                                           LocaleCase{"zh_CN", SystemLanguage::ChineseSimplified, "CN"},
                                           LocaleCase{"zh", SystemLanguage::Chinese, "US"},
                                           LocaleCase{"de", SystemLanguage::German, "US"},
                                           LocaleCase{"es_419", SystemLanguage::Spanish, "US"},
                                           LocaleCase{"xx_YY", SystemLanguage::English, "YY"},
                                           LocaleCase{"C.UTF-8", SystemLanguage::English, "US"},
                                           LocaleCase{"", SystemLanguage::English, "US"}));

TEST(Application, EveryLanguageNameReadsBackToItsValue) {
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        const auto language = static_cast<SystemLanguage>(i);
        EXPECT_EQ(SystemLanguageFromName(SystemLanguageName(language)), language) << SystemLanguageName(language);
    }
    EXPECT_EQ(SystemLanguageName(SystemLanguage::French), "French");
    EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_EQ(SystemLanguageFromName("fRENCH"), SystemLanguage::French);
    EXPECT_EQ(SystemLanguageFromName("Klingon"), SystemLanguage::Unknown);
}

TEST(Application, ResetToDefaultsForgetsSettersAndRereadsLang) {
    Testing::ScopedEnv lang("LANG", "fr_FR.UTF-8");
    Application app;
    app.setScreenSize(720, 1280);
    app.setPlatform(RuntimePlatform::Mobile);
    EXPECT_EQ(app.safeArea(), (ScreenRect{0, 0, 720, 1280})) << "follows the screen until set";
    app.setSafeArea({0, 40, 720, 1200});
    EXPECT_TRUE(app.isMobile());

    app.ResetToDefaults();
    EXPECT_EQ(app.systemLanguage(), SystemLanguage::French);
    EXPECT_EQ(app.country(), "FR");
    EXPECT_EQ(app.platform(), RuntimePlatform::Desktop);
    EXPECT_EQ(app.safeArea(), (ScreenRect{0, 0, 1080, 1920}));
}

}  // namespace
}  // namespace Platform
