/*
 * Checks how a sound setting becomes mixed audio, mostly by playing it through the fixture and
 * reading the captured samples. The level heard identifies the variant and its volume, the number
 * of sounding frames gives the pitch, and the leading silence gives the delay. A setting keeps the
 * audio source made on its first play in audio1, so the tests also count sources to see when one
 * is created, reused or never made. The last cases cover missing or keyless records, direct
 * playing from a template, and a record's integrity check.
 */
#include <optional>
#include <set>

#include "data/SaveManager.h"
#include "frame/Options.h"
#include "platform/audio/AudioSource.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "presentation/SoundFixture.h"

namespace Core::Testing {
namespace {

using Platform::AudioSource;
using Platform::LogSeverity;

class SoundPlay : public SoundFixture {
protected:
    SoundSettings sell{TypeOfSound(SoundRef::Core_Sell, {})};
    // Inactive sources are counted too, which the test with a switched-off source relies on.
    size_t SourceCount() { return Platform::FindAll<AudioSource>(true).size(); }
};

TEST_F(SoundPlay, MixesTheVariantAtItsVolumeTimesTheFactorThroughTheEffectsLevel) {
    Author(SoundRef::Core_Sell, {0.5f}, 0.8f);
    sell.volumeMult = 0.5f;
    EXPECT_NEAR(PlayAndMix(sell, speaker.Tf()), 0.5f * 0.8f * 0.5f, 1e-4f);
    EXPECT_EQ(SoundingFrames(), kClipFrames);  // pitch left at 1
    ASSERT_TRUE(sell.audio1);
    EXPECT_EQ(Sound().LastAudioPlayed, sell.audio1);
    // The source carries template volume times factor, 0.8 * 0.5 = 0.4. The clip's own level of
    // 0.5 comes in only when mixing, which gives the 0.2 heard above.
    EXPECT_FLOAT_EQ(sell.audio1->volume, 0.4f);

    // The effects level acts on the mixer and not on the source: the same play now comes out at
    // 0.2 * 0.5 = 0.1.
    Sound().OnChangeVolumeSFX(0.5f);  // about -6 dB on the effects group
    EXPECT_NEAR(PlayAndMix(sell, speaker.Tf()), 0.2f * 0.5f, 2e-3f);
}

// Every reason to drop a play: nothing is mixed and no audio source is made.
TEST_F(SoundPlay, DroppedPlaysMakeNoSourceAndNoSound) {
    Author(SoundRef::Core_Sell, {0.5f});
    // Each case spoils one condition of a setup that would otherwise play, so a silent result can
    // be traced to that condition.
    struct Case {
        const char* why;
        std::function<void()> arrange;
    } cases[] = {
        {"saved volume exactly 0", [this] { Sound().OnChangeVolumeSFX(0); }},
        {"effects switched off", [this] { options.isPlayEffect = false; }},
        {"setting out of game", [this] { sell.IsInGame = false; }},
        {"no kind named", [this] { sell.TypeSound = TypeOfSound(); }},
        {"inactive transform", [this] { speaker.SetActive(false); }},
        {"kind without variants", [this] { Data().GetSoundInfos(SoundRef::Core_Sell).allAudio.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.arrange();
        EXPECT_EQ(PlayAndMix(sell, speaker.Tf()), 0.0f);
        EXPECT_FALSE(sell.audio1);
        EXPECT_EQ(SourceCount(), 0u);
        // Put everything back for the next case.
        Sound().OnChangeVolumeSFX(1);
        options.isPlayEffect = true;
        // A fresh setting also has an empty audio1, so no source can carry over from one case to
        // the next.
        sell = SoundSettings(TypeOfSound(SoundRef::Core_Sell, {}));
        speaker.SetActive(true);
        Author(SoundRef::Core_Sell, {0.5f});
    }
    // Dropping a play is normal behaviour and must not log an error.
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
    // Without this last play, the loop would also pass if the setup could not sound at all.
    EXPECT_NE(PlayAndMix(sell, speaker.Tf()), 0.0f);  // the restored setup does play
}

TEST_F(SoundPlay, AnInactiveExistingSourceDropsThePlay) {
    Author(SoundRef::Core_Sell, {0.5f});
    ASSERT_NE(PlayAndMix(sell, speaker.Tf()), 0.0f);
    // The source exists from the first play, but its object is now off. The play is dropped, and
    // no second source is made to replace it.
    sell.audio1->Object().SetActive(false);
    EXPECT_EQ(PlayAndMix(sell, speaker.Tf()), 0.0f);
    EXPECT_EQ(SourceCount(), 1u);
}

TEST_F(SoundPlay, PitchIsDrawnInTheRangeOnEveryPlayAndLeftAloneAtOneOne) {
    SoundInfos& record = Author(SoundRef::Core_Sell, {0.5f});
    record.allAudio[0].pitch = 1.25f;  // the template's own pitch
    Platform::Random::Seed(7);
    for (int i = 0; i < 3; ++i) {
        PlayAndMix(sell, speaker.Tf());
        EXPECT_FLOAT_EQ(sell.audio1->pitch, 1.25f);
        // At pitch 1.25 the 4800 frames of the clip last 4800 / 1.25 = 3840. The setting's range
        // is still 1 to 1 here, which leaves the template's pitch in force.
        EXPECT_NEAR(static_cast<double>(SoundingFrames()), kClipFrames / 1.25, 2.0);
    }
    // A range other than 1 to 1 replaces the template's 1.25. The length then lies between 4800 /
    // 1.1, about 4364 frames, and 4800 / 0.9, about 5333.
    sell.pitchMin = 0.9f;
    sell.pitchMax = 1.1f;
    std::set<float> drawn;
    for (int i = 0; i < 8; ++i) {
        PlayAndMix(sell, speaker.Tf());
        const float pitch = sell.audio1->pitch;
        EXPECT_GE(pitch, 0.9f);
        EXPECT_LE(pitch, 1.1f);
        EXPECT_NEAR(static_cast<double>(SoundingFrames()), kClipFrames / pitch, 2.0) << "pitch " << pitch;
        drawn.insert(pitch);
    }
    // Eight distinct values in eight plays show that the pitch is drawn anew each time and not
    // kept from the first play.
    EXPECT_EQ(drawn.size(), 8u);
}

TEST_F(SoundPlay, VariantsAreDrawnAtRandomOnEachPlayAndMayRepeat) {
    Author(SoundRef::Core_Sell, {0.7f});
    // With a single variant each draw has to repeat it, so a rule against repeats would show up
    // here.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(PlayAndMix(sell, speaker.Tf()), 0.7f, 1e-4f);
    // The first pick made the (otherwise unused) list as long as the variants were then.
    ASSERT_TRUE(Data().GetSoundInfos(SoundRef::Core_Sell).allAudioRefUI);
    EXPECT_EQ(Data().GetSoundInfos(SoundRef::Core_Sell).allAudioRefUI->size(), 1u);

    Author(SoundRef::Core_Sell, {0.1f, 0.2f, 0.3f});
    Platform::Random::Seed(11);
    std::set<int> heard;
    // Starting at -1, which is no valid variant, keeps the first play from counting as a repeat.
    int repeats = 0, last = -1;
    for (int i = 0; i < 40; ++i) {
        // The levels are tenths, so the sample gives the index: 0.2 * 10 rounds to 2, minus 1 is
        // variant 1. A silent play would give -1 and stop at the next check.
        const int variant = static_cast<int>(std::lround(PlayAndMix(sell, speaker.Tf()) * 10.0f)) - 1;
        ASSERT_GE(variant, 0);
        ASSERT_LE(variant, 2);
        // After a play, IndexNext still answers the index of the variant that was just heard.
        EXPECT_EQ(variant, Data().GetSoundInfos(SoundRef::Core_Sell).IndexNext());
        repeats += variant == last;
        last = variant;
        heard.insert(variant);
    }
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_GT(repeats, 0);
    EXPECT_EQ(SourceCount(), 1u);  // one source, its clip swapped per play
}

TEST_F(SoundPlay, ASettingKeepsPlayingFromTheTransformOfItsFirstPlay) {
    Author(SoundRef::Core_Sell, {0.5f});
    Platform::SceneObject& other = Platform::SceneObject::Create("Other");
    other.Tf().SetPosition({10, 0, 0});
    PlayAndMix(sell, speaker.Tf());
    ASSERT_TRUE(sell.audio1);
    AudioSource* first = sell.audio1.Get();
    // The second call names another transform, yet the sound still comes from the source made
    // under the speaker, and nothing is added below the other one.
    EXPECT_NE(PlayAndMix(sell, other.Tf()), 0.0f);
    EXPECT_EQ(sell.audio1.Get(), first);
    EXPECT_EQ(first->Tf().Parent(), &speaker.Tf());
    EXPECT_EQ(other.Tf().ChildCount(), 0);
    EXPECT_EQ(SourceCount(), 1u);

    // A second setting of the same kind has a source of its own.
    SoundSettings again(TypeOfSound(SoundRef::Core_Sell, {}));
    PlayAndMix(again, other.Tf());
    EXPECT_EQ(again.audio1->Tf().Parent(), &other.Tf());
    EXPECT_EQ(SourceCount(), 2u);
}

TEST_F(SoundPlay, ADelayWaitsInGameTimeAndReadsTheSettingWhenItEnds) {
    Author(SoundRef::Core_Sell, {0.5f});
    Author(SoundRef::Core_Buy, {0.3f});
    sell.delaySecs = 0.5f;
    capture->samples.clear();
    Sound().PlayFromTransformLocalNeutral(sell, speaker.Tf());
    // The kind is swapped while the delay runs. Hearing 0.3 instead of 0.5 shows that the setting
    // is read when the wait ends, not when the play is asked for.
    sell.TypeSound = TypeOfSound(SoundRef::Core_Buy, {});  // changed while waiting
    EXPECT_FALSE(sell.audio1);
    // 40 frames at 60 per second are about 0.67 s, enough for the 0.5 s delay and the 0.1 s clip.
    engine.RunFrames(40);
    // One engine frame covers 48000 / 60 = 800 audio frames. A delay can only end on an engine
    // frame, so the tolerance is one and a half of them, 1200.
    const double frameLength = kDeviceRate / 60.0;
    EXPECT_NEAR(static_cast<double>(LeadingSilentFrames()), 0.5 * kDeviceRate, 1.5 * frameLength);
    EXPECT_NEAR(FirstSounding(), 0.3f, 1e-4f);

    // Several delayed plays of different settings wait side by side.
    SoundSettings early(TypeOfSound(SoundRef::Core_Buy, {}), 1, 1, 1, 0.1f);
    SoundSettings late(TypeOfSound(SoundRef::Core_Sell, {}), 1, 1, 1, 0.3f);
    capture->samples.clear();
    // The longer delay is started first, so the order of the calls cannot be what decides which
    // one sounds first.
    Sound().PlayFromTransformLocalNeutral(late, speaker.Tf());
    Sound().PlayFromTransformLocalNeutral(early, speaker.Tf());
    engine.RunFrames(30);
    ASSERT_TRUE(early.audio1 && late.audio1);
    EXPECT_NEAR(static_cast<double>(LeadingSilentFrames()), 0.1 * kDeviceRate, 1.5 * frameLength);
    // The early clip sounds from about 0.1 to 0.2 s and the late one from about 0.3 to 0.4 s. A
    // sample at 0.35 s falls inside the late clip, whose level is 0.5.
    EXPECT_NEAR(capture->samples[2 * static_cast<size_t>(0.35 * kDeviceRate)], 0.5f, 1e-4f);  // the later one, alone by then
}

TEST_F(SoundPlay, ADelayedPlayWhoseSettingOrTransformIsGoneIsDropped) {
    Author(SoundRef::Core_Sell, {0.5f});
    // Holding the setting in an optional lets the test end its lifetime during the 0.2 s wait,
    // while the transform lives on.
    std::optional<SoundSettings> owned(std::in_place, TypeOfSound(SoundRef::Core_Sell, {}), 1, 1, 1, 0.2f);
    Sound().PlayFromTransformLocalNeutral(*owned, speaker.Tf());
    owned.reset();
    // 20 frames are about 0.33 s, so the delay has run out and the pending play has had its chance
    // to start.
    engine.RunFrames(20);

    Platform::SceneObject& doomed = Platform::SceneObject::Create("Doomed");
    // Now the setting survives and its transform is destroyed during the wait.
    sell.delaySecs = 0.2f;
    Sound().PlayFromTransformLocalNeutral(sell, doomed.Tf());
    Platform::Destroy(doomed);
    engine.RunFrames(20);

    // The capture has not been cleared since SetUp, so this covers both dropped plays.
    EXPECT_EQ(SoundingFrames(), 0u);
    EXPECT_EQ(SourceCount(), 0u);
}

TEST_F(SoundPlay, AKindMissingFromTheTableIsAnErrorNotACrash) {
    // Shortening the table removes the record for Core_Sell while the setting still names that
    // kind.
    Data().allSoundInfos.resize(3);
    EXPECT_EQ(PlayAndMix(sell, speaker.Tf()), 0.0f);
    EXPECT_TRUE(
        log->Contains("[SoundManager] the sound table holds no record for [TypeOfSound-Standard] Core_Sell", LogSeverity::Error));
}

TEST_F(SoundPlay, ARecordWithoutAKeyIsReportedAndStillPlays) {
    SoundInfos& record = Author(SoundRef::Core_Sell, {0.5f});
    // Only the record loses its key. The setting still names Core_Sell, so the record is found and
    // its clip plays, with the missing key reported in the log.
    record.TypeSound = TypeOfSound();
    EXPECT_NE(PlayAndMix(sell, speaker.Tf()), 0.0f);
    EXPECT_TRUE(log->Contains("[SoundManager] SetAudioSourceFromRefAndLivingType, sndRef: [TypeOfSound] IsNone not supported"));
}

TEST_F(SoundPlay, CreateAndPlayKeepsTheTemplatePitchAndReportsAnUnknownStyle) {
    // The template is a copy, so changing its pitch leaves the record in the table as it was.
    AudioTemplate t = Author(SoundRef::Core_Sell, {0.5f}, 0.6f).allAudio[0];
    t.pitch = 0.8f;
    // The reference starts empty and is filled by the first call; the second call gets the source
    // already there.
    Platform::Ref<AudioSource> target;
    Sound().CreateAndPlay(t, target, speaker.Tf(), SoundManager::SoundStyle::Music);
    ASSERT_TRUE(target);
    EXPECT_FLOAT_EQ(target->pitch, 0.8f);
    EXPECT_FLOAT_EQ(target->volume, 0.6f);
    EXPECT_TRUE(target->IsPlaying());

    // 0.25 differs from the template's 0.6, so finding it unchanged shows that the unknown style 7
    // set no volume.
    target->volume = 0.25f;
    Sound().CreateAndPlay(t, target, speaker.Tf(), static_cast<SoundManager::SoundStyle>(7));
    EXPECT_FLOAT_EQ(target->volume, 0.25f);
    EXPECT_TRUE(log->Contains("[SoundManager] CreateAndPlay sndType: 7 not supported for sound volume"));
}

TEST(SoundInfosTest, IntegrityReportsAKeyWithBothKindsSet) {
    Platform::ScopedLogCapture log;
    SoundInfos fine(TypeOfSound(SoundRef::Core_Buy, {}));
    fine.CheckIntegrity();
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
    // A key should name either a standard or a custom kind. This one is given both, and the error
    // line prints only the standard one.
    SoundInfos both(TypeOfSound(SoundRef::Core_Buy, static_cast<EnumSoundCustom>(1)));
    both.CheckIntegrity();
    EXPECT_TRUE(log->Contains("[iSound] CheckIntegrity Type/TypeCustom both are set! TypeSound: [TypeOfSound-Standard] Core_Buy",
                              LogSeverity::Error));
}

}  // namespace
}  // namespace Core::Testing
