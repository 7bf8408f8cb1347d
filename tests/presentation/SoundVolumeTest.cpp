/*
 * Follows the effects volume from the slider through the curve to the mixer's decibels and into
 * the saved preferences. The first tests move the slider on a built scene and read both ends back.
 * The last suite goes the other way: it stores a preference first, then loads the scene and checks
 * what start-up applied.
 */
#include <cmath>
#include <optional>

#include "data/SaveManager.h"
#include "input/CurveManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "presentation/SoundFixture.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;

class SoundVolume : public SoundFixture {
protected:
    float MixerLevel() {
        // Starts at a level no test expects, so a read that fails cannot pass for a result.
        float db = 1;
        EXPECT_TRUE(Mixer().GetFloat(SoundManager::kVolumeParameter, db));
        return db;
    }
};

TEST_F(SoundVolume, TheSliderSetsTheCurvesDecibelsOnTheMixerAndSavesTheValue) {
    Sound().OnChangeVolumeSFX(0.5f);
    EXPECT_FLOAT_EQ(MixerLevel(), core->CurveManager->curveVolumeSliderToDB.Evaluate(0.5f));
    // Half the amplitude in decibels: 20 * log10(0.5) is about -6.02.
    EXPECT_NEAR(MixerLevel(), -6.02f, 0.01f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("Volume_SFX", -1), 0.5f);
    EXPECT_FLOAT_EQ(core->SaveManager->VolumeSFX(), 0.5f);

    // An authored curve is the one followed.
    core->CurveManager->curveVolumeSliderToDB = Platform::FloatCurve::Linear(0, -40, 1, -10);
    // Halfway from -40 to -10 is -25 dB, which as a gain is 10^(-25/20), about 0.056.
    Sound().OnChangeVolumeSFX(0.5f);
    EXPECT_FLOAT_EQ(MixerLevel(), -25.0f);
    EXPECT_FLOAT_EQ(Mixer().Gain(SoundManager::kEffectsGroup), std::pow(10.0f, -25.0f / 20.0f));
    EXPECT_FLOAT_EQ(Mixer().Gain("Music"), 1.0f);  // music is not the effects' level
}

TEST_F(SoundVolume, AMixerThatRefusesIsAnErrorAndTheValueIsStillSaved) {
    Platform::AudioMixer bare;  // authored without the effects level exposed
    Sound().mixerMaster = &bare;
    Sound().OnChangeVolumeSFX(0.3f);
    EXPECT_TRUE(log->Contains("[SoundManager] OnChangeVolumeSFX didn't work :(", LogSeverity::Error));
    EXPECT_FLOAT_EQ(prefs.GetFloat("Volume_SFX", -1), 0.3f);
}

// The saved slider value (none: a first start) and the value Init applies.
struct StartVolume {
    std::optional<float> saved;
    float applied;
};

// Does not build on SoundFixture, because the preference has to be written before the scene is
// built and loaded.
class SoundVolumeAtStart : public CoreSceneFixture, public ::testing::WithParamInterface<StartVolume> {};

TEST_P(SoundVolumeAtStart, InitAppliesTheSavedVolume) {
    if (GetParam().saved) prefs.SetFloat("Volume_SFX", *GetParam().saved);
    Build();
    LoadToEnd();
    float db = 1;
    ASSERT_TRUE(Platform::AudioServer::Of(engine).Mixer().GetFloat(SoundManager::kVolumeParameter, db));
    EXPECT_FLOAT_EQ(db, DefaultCurves::VolumeSliderToDB().Evaluate(GetParam().applied));
    // On a first start the default of 0.5 is also written to the preferences.
    EXPECT_FLOAT_EQ(prefs.GetFloat("Volume_SFX", -1), GetParam().applied);
    EXPECT_EQ(Platform::FindAll<Platform::AudioListener>().size(), 1u);  // the scene can hear
}

// A saved 0 must stay 0; it is a muted game, not a missing value that falls back to 0.5.
INSTANTIATE_TEST_SUITE_P(Saved, SoundVolumeAtStart,
                         ::testing::Values(StartVolume{std::nullopt, 0.5f}, StartVolume{0.25f, 0.25f}, StartVolume{0.0f, 0.0f}));

}  // namespace
}  // namespace Core::Testing
