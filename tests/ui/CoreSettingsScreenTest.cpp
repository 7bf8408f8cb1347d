// The settings screen as the core screens build it and the screen controller initialises it at
// start-up: its menu reports in order, its sounds, the statistics button's failure after its click
// report, the volume slider, the close button through a real tap and the HUD cog's own panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/SaveManager.h"
#include "frame/support/LogLines.h"
#include "input/CurveManager.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "ui/CanvasManager.h"
#include "ui/CoreSettingsScreenBehavior.h"
#include "ui/CoreUIManager.h"
#include "ui/NotImplementedError.h"
#include "ui/support/ScreensFixture.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;
using Strings = std::vector<std::string>;

// StartPlaying brings each test to a running game with an empty record. The test then drives the
// screen by direct calls, by Press on a button or by real taps, and compares what ScreenEvents and
// LastSoundHolder read back.
class CoreSettingsScreenTest : public ScreensFixture {
protected:
    // Started and playing, with a soft click that really sounds.
    void StartPlaying() {
        // The order matters: the screens are built first, then the sound and the saved volume are
        // put in place, and only then does loading run, so that start-up finds both.
        BuildScreens();
        SoundInfos& click = Data().GetSoundInfos(SoundRef::Core_SoftClick);
        AudioTemplate audio;
        audio.name = "SoftClick";
        // 480 samples at 48000 a second make a clip of 10 ms, held at a constant level of 0.5, so
        // it is not silence.
        audio.clip = std::make_shared<Platform::AudioClip>(audio.name, 48000, 1, std::vector<float>(480, 0.5f));
        click.allAudio = {audio};
        // Must come before LoadToEnd: the start-up test expects the slider to stand at this 0.8
        // once loading is done.
        prefs.SetFloat(SaveManager::kKeyVolumeSFX, 0.8f);
        LoadToEnd();
        Ui().OnClickPlay_TitleScreen();
        engine.Step();
        Tap({100, 600});  // the first touch puts the how-to-play hint away and resumes the game
        ASSERT_TRUE(core->IsGameRunning()) << core->StoppedAt;
        // Drops the reports of start-up and of the play click, so the tests can compare whole
        // lists instead of searching in them.
        recorded.clear();
    }
    // Dereferences the manager's pointer unchecked, so call it only after StartPlaying has built
    // the screens.
    CoreSettingsScreenBehavior& Screen() const { return *Ui()._settingsScreen; }
    // "enter_menu core_menu_screen", "ui_click_button core_menu_screen close_menu"...
    Strings ScreenEvents() const {
        // Keeps the order of recording. A field absent from an event reads as "?", which shows up
        // in a failed comparison instead of ending the test with an exception.
        Strings out;
        for (const RecordedEvent& e : recorded) {
            // Other kinds of event are left out, so they cannot disturb the exact lists the tests
            // expect.
            if (e.type != "enter_menu" && e.type != "exit_menu" && e.type != "ui_click_button") continue;
            std::string line = e.type + " " + e.value.value("menu_name", std::string("?"));
            if (e.type == "ui_click_button") line += " " + e.value.value("button_name", std::string("?"));
            out.push_back(line);
        }
        return out;
    }
    // The object the last sound played under.
    std::string LastSoundHolder() const {
        Platform::AudioSource* last = core->SoundManager->LastAudioPlayed.Get();
        const Platform::Transform* parent = last ? last->Tf().Parent() : nullptr;
        return parent ? parent->Object().Name() : std::string("<none>");
    }
};

TEST_F(CoreSettingsScreenTest, StartUpInitialisesTheScreenHiddenWithItsLabelsAndTheSavedVolume) {
    StartPlaying();
    CoreSettingsScreenBehavior& screen = Screen();
    EXPECT_TRUE(screen.IsInit());
    EXPECT_EQ(screen.GetVisibilityState(), ScreenVisibilityState::Hidden);
    EXPECT_FALSE(screen.Object().IsActiveSelf());
    // The fixture's texts are "en" + the kind's value.
    EXPECT_EQ(screen._volumeText->GetText(), "en" + std::to_string(static_cast<int>(EnumTextType::MenuSettings_Volume)));
    EXPECT_EQ(screen._showStatsText->GetText(), "en" + std::to_string(static_cast<int>(EnumTextType::MenuSettings_ButShowStats)));
    EXPECT_FLOAT_EQ(screen._volumeSlider->Value(), 0.8f);
    EXPECT_TRUE(ScreenEvents().empty());
}

TEST_F(CoreSettingsScreenTest, OpeningClosingAndEachRepeatReportInOrderAndPlayTheirSounds) {
    StartPlaying();
    // Set after start-up, so the version text expected below can only have been filled in when the
    // screen opened.
    Platform::Application::Current().setVersion("3.4.5");
    CoreUIManager& ui = Ui();
    CoreSettingsScreenBehavior& screen = Screen();
    std::vector<ScreenVisibilityState> seen;
    // Added once start-up is over, so the list begins with the first opening.
    screen.ScreenVisibilityChanged.AddListener([&](ScreenVisibilityState s) { seen.push_back(s); });

    ui.ShowMenuSettings();
    EXPECT_EQ(screen.GetVisibilityState(), ScreenVisibilityState::Displayed);
    EXPECT_TRUE(screen.Object().IsActiveSelf());
    EXPECT_TRUE(ui.IsShowingPopUp());
    EXPECT_TRUE(core->IsPaused);
    EXPECT_FALSE(core->IsGameRunning());
    EXPECT_EQ(screen._versionText->GetText(), "3.4.5");
    EXPECT_EQ(LastSoundHolder(), "SettingsScreen");
    // Without this the next check would pass on the sound of the first opening, which has the same
    // holder.
    core->SoundManager->LastAudioPlayed = nullptr;

    // Already displayed: no visibility change, but the report and the sound again.
    screen.DisplayScreen();
    EXPECT_EQ(LastSoundHolder(), "SettingsScreen");
    screen._closeButton->Press();
    EXPECT_EQ(screen.GetVisibilityState(), ScreenVisibilityState::Hidden);
    EXPECT_FALSE(screen.Object().IsActiveSelf());
    EXPECT_FALSE(ui.IsShowingPopUp());
    EXPECT_FALSE(core->IsPaused);
    EXPECT_TRUE(core->IsGameRunning());
    // The screen's own object is off: the close sound plays from its holder.
    EXPECT_EQ(LastSoundHolder(), "SafeArea");
    // Cleared again because the repeated hide is expected to sound from the same holder as the
    // close.
    core->SoundManager->LastAudioPlayed = nullptr;
    screen.HideScreen();  // already hidden
    EXPECT_EQ(LastSoundHolder(), "SafeArea");

    // In order: the opening, the repeated display, the click on close, the hiding it causes and
    // the repeated hide.
    EXPECT_EQ(ScreenEvents(), (Strings{"enter_menu core_menu_screen", "enter_menu core_menu_screen",
                                       "ui_click_button core_menu_screen close_menu", "exit_menu core_menu_screen",
                                       "exit_menu core_menu_screen"}));
    // Four states for one opening and one closing: the two repeats add none.
    EXPECT_EQ(seen, (std::vector<ScreenVisibilityState>{ScreenVisibilityState::Displaying, ScreenVisibilityState::Displayed,
                                                        ScreenVisibilityState::Hiding, ScreenVisibilityState::Hidden}));
}

TEST_F(CoreSettingsScreenTest, TheStatisticsButtonFailsAfterItsClickReport) {
    StartPlaying();
    Ui().ShowMenuSettings();
    // Press calls the handler directly, so its exception comes out here. Returning normally is the
    // failure.
    try {
        Screen()._displayStatsButton->Press();
        ADD_FAILURE() << "the retired statistics screen opened";
    } catch (const NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "Deprectated function");
    }
    // The click is in the list although the handler threw, so it was reported before the throw.
    EXPECT_EQ(ScreenEvents(), (Strings{"enter_menu core_menu_screen", "ui_click_button core_menu_screen display_stats"}));
    EXPECT_EQ(Screen().GetVisibilityState(), ScreenVisibilityState::Displayed);  // the screen stays up
}

TEST_F(CoreSettingsScreenTest, ATapOnTheStatisticsButtonIsLoggedAsAnErrorAndTheGameGoesOn) {
    StartPlaying();
    Ui().ShowMenuSettings();
    // Through pointer input the exception does not reach the test, which would fail on it; it ends
    // as an error line in the log.
    Tap(WaitPressable(Screen()._displayStatsButton));
    EXPECT_EQ(ScreenEvents().back(), "ui_click_button core_menu_screen display_stats");
    EXPECT_TRUE(log.Sink().Contains("Deprectated function", LogSeverity::Error));
    Tap(WaitPressable(Screen()._closeButton));  // a real tap on the close button closes
    EXPECT_EQ(Screen().GetVisibilityState(), ScreenVisibilityState::Hidden);
    EXPECT_TRUE(core->IsGameRunning());
    EXPECT_EQ(ScreenEvents().back(), "exit_menu core_menu_screen");
}

TEST_F(CoreSettingsScreenTest, TheSliderSetsTheEffectsLevelAndTheSavedVolumeButNotTheHudIcon) {
    StartPlaying();
    Ui().ShowMenuSettings();
    Platform::Slider& slider = *Screen()._volumeSlider;
    Platform::Image& icon = *Canvas().SoundIcon;
    // A copy of its own, to compare with after the slider has moved.
    const std::string iconBefore = icon.Sprite();
    // Zero comes last on purpose: the silent close checked below needs the volume left there.
    for (const float value : {0.5f, 0.0f}) {
        slider.SetValue(value);
        // Declared anew for each value, so the level of the previous pass cannot stand in for this
        // one.
        float decibels = 1;
        ASSERT_TRUE(core->SoundManager->mixerMaster->GetFloat(SoundManager::kVolumeParameter, decibels));
        // The expected level is taken from the game's own curve, so retuning the curve does not
        // break the test.
        EXPECT_FLOAT_EQ(decibels, core->CurveManager->curveVolumeSliderToDB.Evaluate(value)) << value;
        EXPECT_FLOAT_EQ(core->SaveManager->VolumeSFX(), value);
    }
    EXPECT_EQ(icon.Sprite(), iconBefore);
    // Muted at once: closing plays nothing.
    core->SoundManager->LastAudioPlayed = nullptr;
    Ui().HideMenuSettings();
    EXPECT_EQ(LastSoundHolder(), "<none>");
    // One report for opening and one for closing; the two slider moves add none.
    EXPECT_TRUE(ScreenEvents().size() == 2u);  // the slider reports nothing
}

TEST_F(CoreSettingsScreenTest, TheHudCogOpensTheCanvasPanelAndNotTheSettingsScreen) {
    StartPlaying();
    // The cog's panel belongs to the canvas and reports as "settings", while the core screen
    // reports as "core_menu_screen". The two are separate objects with separate states.
    Tap(WaitPressable(screens.settingsButton));
    EXPECT_TRUE(Canvas().SettingsScreen->IsActiveSelf());
    EXPECT_EQ(Screen().GetVisibilityState(), ScreenVisibilityState::Hidden);
    EXPECT_EQ(MenuEvents(), (Strings{"enter_menu settings"}));
}

TEST_F(CoreSettingsScreenTest, TheSettingsScreenStaysClosedWhileTheStartScreenShows) {
    StartPlaying();
    Ui().ShowStartScreen();
    // Asked for while the start screen is up, the settings screen is refused without a report: the
    // list below holds only the start screen's own entry.
    Ui().ShowMenuSettings();
    EXPECT_EQ(Screen().GetVisibilityState(), ScreenVisibilityState::Hidden);
    EXPECT_FALSE(Screen().Object().IsActiveSelf());
    EXPECT_EQ(ScreenEvents(), (Strings{"enter_menu core_start_screen"}));
}

}  // namespace
}  // namespace Core::Testing
