/*
 * Checks how a locale string becomes a language and a country, how language names convert both
 * ways, and how an Application keeps its facts: screen, safe area, platform, background and
 * playing state. The locale table drives one parameterised test, and every other test that needs
 * an Application builds its own, so no state passes between tests. Events go in through Report,
 * which updates the state first and then calls the listeners.
 */
#include "platform/app/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // Compares names instead of enum values, which works only while each language has its own
    // name; the round-trip test below checks that.
    EXPECT_EQ(SystemLanguageName(info.language), SystemLanguageName(c.language));
    EXPECT_EQ(info.country, c.country);
}

// A region after the underscore gives the country in upper case (pt_br gives BR), and a suffix
// after a dot or @ is dropped. A missing or numeric region falls back to US, as for zh and es_419.
// An unknown language reads as English but keeps its region, so xx_YY gives English and YY.
INSTANTIATE_TEST_SUITE_P(
    Application, ParseLocaleTest,
    ::testing::Values(LocaleCase{"fr_FR.UTF-8", SystemLanguage::French, "FR"}, LocaleCase{"en_US", SystemLanguage::English, "US"},
                      LocaleCase{"pt_br.utf8", SystemLanguage::Portuguese, "BR"},
                      LocaleCase{"sr_RS@latin", SystemLanguage::SerboCroatian, "RS"},
                      LocaleCase{"nb_NO.UTF-8", SystemLanguage::Norwegian, "NO"},
                      LocaleCase{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "TW"},
                      LocaleCase{"zh_CN", SystemLanguage::ChineseSimplified, "CN"},
                      LocaleCase{"zh", SystemLanguage::Chinese, "US"}, LocaleCase{"de", SystemLanguage::German, "US"},
                      LocaleCase{"es_419", SystemLanguage::Spanish, "US"}, LocaleCase{"xx_YY", SystemLanguage::English, "YY"},
                      LocaleCase{"C.UTF-8", SystemLanguage::English, "US"}, LocaleCase{"", SystemLanguage::English, "US"}));

TEST(Application, EveryLanguageNameReadsBackToItsValue) {
    // Unknown has to stay the last enumerator, with no gaps before it, because it is the upper
    // bound here; a value added after it would go unchecked.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        const auto language = static_cast<SystemLanguage>(i);
        // Also proves the names distinct: two values sharing one name could not both read back to
        // themselves.
        EXPECT_EQ(SystemLanguageFromName(SystemLanguageName(language)), language) << SystemLanguageName(language);
    }
    EXPECT_EQ(SystemLanguageName(SystemLanguage::French), "French");
    EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    // The lookup ignores letter case, and a name it does not know gives Unknown.
    EXPECT_EQ(SystemLanguageFromName("fRENCH"), SystemLanguage::French);
    EXPECT_EQ(SystemLanguageFromName("Klingon"), SystemLanguage::Unknown);
}

TEST(Application, ResetToDefaultsForgetsSettersAndRereadsLang) {
    // Has to stay in scope until after the reset, because the French and FR expected below come
    // from this value.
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
    // Both setters must be forgotten: a safe area that was kept would still be {0, 40, 720, 1200},
    // and a screen that was kept would give 720 by 1280.
    EXPECT_EQ(app.safeArea(), (ScreenRect{0, 0, 1080, 1920}));
}

// A notch of 90 px at the top and a bar of 40 px at the bottom, as the system reports it and as
// games measure it.
TEST(Application, TheSafeAreaFromTheBottomCountsTheBottomInset) {
    Application app;
    app.setScreenSize(1080, 1920);
    EXPECT_EQ(app.safeAreaFromBottom(), (SafeAreaRect{0, 0, 1080, 1920}));
    app.setSafeArea({0, 90, 1080, 1790});
    // Only y differs from the area that was set: 1920 - 90 - 1790 leaves 40 below it.
    EXPECT_EQ(app.safeAreaFromBottom(), (SafeAreaRect{0, 40, 1080, 1790}));
}

TEST(Application, LifeCycleEventsChangeTheFactsBeforeListenersHearThem) {
    Application app;
    EXPECT_FALSE(app.isPlaying()) << "no frame has run";
    // Switched on by hand, so that the Terminating step has something to turn off.
    app.setPlaying(true);
    std::vector<std::string> heard;
    // Records the background flag as it stands during the call, so the strings show whether the
    // state changed before the listener ran.
    const int token = app.AddLifecycleListener([&](AppLifecycleEvent e) {
        heard.push_back(std::string(AppLifecycleEventName(e)) + (app.isInBackground() ? " hidden" : " shown"));
    });
    struct Step {
        AppLifecycleEvent event;
        bool background, playing;
        int lowMemory;
    };
    // Each row holds the state expected after its event. Background begins at DidEnterBackground
    // and ends already at WillEnterForeground, playing ends at Terminating, and the low-memory
    // count survives the return to the foreground.
    const Step steps[] = {
        {AppLifecycleEvent::WillEnterBackground, false, true, 0},
        {AppLifecycleEvent::DidEnterBackground, true, true, 0},
        {AppLifecycleEvent::LowMemory, true, true, 1},
        {AppLifecycleEvent::WillEnterForeground, false, true, 1},
        {AppLifecycleEvent::DidEnterForeground, false, true, 1},
        {AppLifecycleEvent::Terminating, false, false, 1},
    };
    for (const Step& s : steps) {
        app.Report(s.event);
        EXPECT_EQ(app.isInBackground(), s.background) << AppLifecycleEventName(s.event);
        EXPECT_EQ(app.isPlaying(), s.playing) << AppLifecycleEventName(s.event);
        EXPECT_EQ(app.lowMemoryWarnings(), s.lowMemory) << AppLifecycleEventName(s.event);
    }
    EXPECT_EQ(heard,
              (std::vector<std::string>{"will-enter-background shown", "did-enter-background hidden", "low-memory hidden",
                                        "will-enter-foreground shown", "did-enter-foreground shown", "terminating shown"}));
    app.RemoveLifecycleListener(token);
    app.Report(AppLifecycleEvent::LowMemory);
    // One entry for each of the six steps; the event reported after the removal must not add a
    // seventh.
    EXPECT_EQ(heard.size(), 6u);
}

}  // namespace
}  // namespace Platform
