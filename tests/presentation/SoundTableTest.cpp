// The authored sound table with its clips, and the loader's errors.
#include <filesystem>
#include <fstream>

#include "frame/support/LogLines.h"
#include "presentation/PresentationTables.h"
#include "presentation/SoundFixture.h"
#include "support/TempFolder.h"
#include "utils/AssetsDirectory.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;

// Checks the shipped table itself. Rows are found by casting a SoundRef to an index, so the table
// must hold one row per enum member, in enum order.
TEST(SoundTableTest, EverySoundTheGameMakesHasItsClipsLoaded) {
    Platform::ScopedLogCapture log;
    const std::vector<SoundInfos> table = PresentationTables::LoadSounds(AssetsDirectory::File("tables/sounds.json"));
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
    // Ends the test on a short table, because the loop below indexes rows by enum value and would
    // read past the end.
    ASSERT_EQ(table.size(), static_cast<size_t>(EnumCount<SoundRef>()));
    struct Use {
        const char* what;
        SoundRef kind;
        // The exact number of clips in the row: a variant dropped from the table or added to it
        // must be changed here as well.
        size_t variants;
    } uses[] = {{"grass cut", SoundRef::Core_CraftFeedback, 3},
                {"sell", SoundRef::Core_Sell, 1},
                {"coin", SoundRef::Core_GatherRuby1, 2},
                {"many coins", SoundRef::Core_GatherRuby10, 1},
                {"button", SoundRef::Core_SoftClick, 1},
                {"level complete", SoundRef::Core_BigSuccess, 1},
                {"upgrade", SoundRef::Core_Buy, 1},
                {"achievement", SoundRef::Core_Achievement, 1},
                {"failure", SoundRef::Core_Failure, 1}};
    for (const Use& u : uses) {
        SCOPED_TRACE(u.what);
        const SoundInfos& record = table[static_cast<size_t>(u.kind)];
        EXPECT_EQ(record.Style, SoundManager::SoundStyle::SFX);
        // Being an ASSERT, this leaves the whole test on a mismatch, so the reads of allAudio[0]
        // and allAudio[1] at the end run only once three cut variants are known to exist.
        ASSERT_EQ(record.allAudio.size(), u.variants);
        for (const AudioTemplate& v : record.allAudio) {
            // Must come before the checks that look into the clip; a variant whose file failed to
            // load has none.
            ASSERT_TRUE(v.clip) << v.name;
            EXPECT_EQ(v.clip->SampleRate(), 22050);
            EXPECT_EQ(v.clip->Channels(), 1);
            EXPECT_GT(v.clip->Length(), 0.03f);
            EXPECT_LT(v.clip->Length(), 1.4f);  // under 60 KB at 16 bits
            EXPECT_GT(v.volume, 0.0f);
            EXPECT_EQ(v.outputGroup, "SFX");
        }
        // The default setting has to carry its own row's key, since SettingsFor hands out copies
        // of it and the copy is expected to name its sound.
        EXPECT_EQ(record.defaultPlay.TypeSound.valStandard, u.kind);
        EXPECT_LE(record.defaultPlay.pitchMin, record.defaultPlay.pitchMax);
    }
    // Repeated sounds vary their pitch; the cut variants share one clip object per file.
    const SoundInfos& cut = table[static_cast<size_t>(SoundRef::Core_CraftFeedback)];
    EXPECT_TRUE(cut.defaultPlay.IsPitchChanged());
    EXPECT_NE(cut.allAudio[0].clip, cut.allAudio[1].clip);
}

// Gives each test a folder of its own with tables and sounds side by side, because the loader
// looks for a clip in the sounds folder next to the table's folder. Good.wav is a real clip,
// broken.wav is a file that opens but holds no audio, and missing.wav is simply not there.
class SoundTableErrors : public ::testing::Test {
protected:
    Platform::ScopedLogCapture log;
    Platform::Testing::TempFolder dir;

    void SetUp() override {
        std::filesystem::create_directories(dir / "tables");
        std::filesystem::create_directories(dir / "sounds");
        std::filesystem::copy_file(AssetsDirectory::File("sounds/click.wav"), dir / "sounds/good.wav");
        std::ofstream(dir / "sounds/broken.wav") << "this is no sound";
    }
    // The stream is a temporary, destroyed at the semicolon, so the JSON is flushed and closed
    // before the loader opens it. A later call in the same test overwrites the earlier table.
    std::vector<SoundInfos> Load(const std::string& json) {
        std::ofstream(dir / "tables/sounds.json") << json;
        return PresentationTables::LoadSounds(dir / "tables/sounds.json");
    }
    bool Has(const std::string& line) const { return HasLine(*log.operator->(), line, LogSeverity::Error); }
    // For messages whose tail the test does not pin down. With a start position of 0, rfind can
    // match only at the beginning of the line, which makes this a prefix test.
    bool HasStart(const std::string& start) const {
        for (const Platform::LogEntry& e : log->entries)
            if (e.severity == LogSeverity::Error && e.line.rfind(start, 0) == 0) return true;
        return false;
    }
};

TEST_F(SoundTableErrors, ABadClipNamesItsFileAndLeavesASilentVariant) {
    // The "None" row fills index 0, so the row under test is [1], both in the table and in the
    // error positions.
    const auto table = Load(R"([
        {"TypeSound": "None"},
        {"TypeSound": "Core_Achievement", "allAudio": [
            {"clip": "good.wav", "volume": 0.5},
            {"clip": "missing.wav"},
            {"clip": "broken.wav"},
            {"clip": "good.wav", "pitch": 1.2}]}
    ])");
    ASSERT_EQ(table.size(), 2u);
    const auto& variants = table[1].allAudio;
    // Bad clips keep their place: four entries in the file give four variants, so an index in a
    // message is also the index in allAudio here.
    ASSERT_EQ(variants.size(), 4u);
    EXPECT_TRUE(variants[0].clip);
    EXPECT_FLOAT_EQ(variants[0].volume, 0.5f);
    // The name is built from the file name without its extension.
    EXPECT_EQ(variants[0].name, "Sound_good");
    EXPECT_FALSE(variants[1].clip);
    EXPECT_FALSE(variants[2].clip);
    EXPECT_EQ(variants[3].clip, variants[0].clip);  // read once
    EXPECT_FLOAT_EQ(variants[3].pitch, 1.2f);
    const std::string where = "[AllData] sounds.json: [1].allAudio";
    EXPECT_TRUE(
        Has(where + "[1].clip: " + (dir / "sounds/missing.wav").string() + ": cannot read the file; the variant plays silent"));
    EXPECT_TRUE(HasStart(where + "[2].clip: " + (dir / "sounds/broken.wav").string() + ": not a RIFF/WAVE file"));
    // One error for each of the two bad clips and nothing else, so the fields left out of the
    // entries are not reported.
    EXPECT_EQ(log->Count(LogSeverity::Error), 2);
}

// Puts several mistakes into one table to show that loading goes on after each: every bad field
// gets its own message, and the rows and fields around it are still read.
TEST_F(SoundTableErrors, BadFieldsAreReportedAndKeepTheirDefaults) {
    const auto table = Load(R"([
        {"TypeSound": "None"},
        {"TypeSound": "Core_Achievement", "Style": "Loud", "allAudio": {"clip": "good.wav"}},
        {"TypeSound": "Core_BigSuccess", "allAudio": [{"clip": "good.wav", "volume": 2, "pich": 1}, "good.wav", {}],
         "play": {"pitchMin": 1.2, "pitchMax": 0.8, "volumeMult": -1}},
        {"TypeSound": "Core_Buy", "Style": "Music", "allAudio": [{"clip": "good.wav"}], "play": {"delaySecs": 0.25}}
    ])");
    ASSERT_EQ(table.size(), 4u);
    const std::string e = "[AllData] sounds.json: [";
    EXPECT_TRUE(Has(e + "1].Style: names no known member: \"Loud\""));
    EXPECT_TRUE(Has(e + "1].allAudio: must be an array of variants"));
    EXPECT_TRUE(Has(e + "2].allAudio[0].volume: must be between 0 and 1"));
    EXPECT_TRUE(Has(e + "2].allAudio[0].pich: unknown field"));
    EXPECT_TRUE(Has(e + "2].allAudio[1]: must be an object"));
    // Positions in messages count the entries as written. The empty object is [2] in the file, yet
    // it becomes allAudio[1], because the text entry before it is skipped.
    EXPECT_TRUE(Has(e + "2].allAudio[2].clip: must name a sound file; the variant plays silent"));
    EXPECT_TRUE(Has(e + "2].play.pitchMin: is above pitchMax; the pitch is left unchanged"));
    EXPECT_TRUE(Has(e + "2].play.volumeMult: must be between 0 and 4"));
    EXPECT_EQ(table[1].Style, SoundManager::SoundStyle::SFX);
    EXPECT_TRUE(table[1].allAudio.empty());
    ASSERT_EQ(table[2].allAudio.size(), 2u);  // the object entries, the text one skipped
    EXPECT_FLOAT_EQ(table[2].allAudio[0].volume, 1.0f);
    // A minimum of 1.2 over a maximum of 0.8 discards the pair as a whole, so the sound plays at
    // its own pitch.
    EXPECT_FALSE(table[2].defaultPlay.IsPitchChanged());
    EXPECT_FLOAT_EQ(table[2].defaultPlay.volumeMult, 1.0f);
    // Music goes through the music group; the authored delay reaches the setting.
    EXPECT_EQ(table[3].allAudio[0].outputGroup, "Music");
    EXPECT_FLOAT_EQ(table[3].defaultPlay.delaySecs, 0.25f);
}

// Adds nothing to the fixture; it only gives the test below a suite name of its own.
class SoundFromTable : public SoundFixture {};

TEST_F(SoundFromTable, TheAuthoredWaysToPlayAreHandedOutAndAMissingClipIsSilent) {
    Data().allSoundInfos = PresentationTables::LoadSounds(AssetsDirectory::File("tables/sounds.json"));
    // The setting is a copy of the row's default, with the authored pitch range of 0.9 to 1.15 in
    // it.
    SoundSettings cut = SoundManager::SettingsFor(TypeOfSound(SoundRef::Core_CraftFeedback, {}));
    EXPECT_EQ(cut.TypeSound.valStandard, SoundRef::Core_CraftFeedback);
    EXPECT_FLOAT_EQ(cut.pitchMin, 0.9f);
    EXPECT_FLOAT_EQ(cut.pitchMax, 1.15f);
    EXPECT_NE(PlayAndMix(cut, speaker.Tf()), 0.0f);
    // Playing picks one pitch within the range and puts it on the source, so only the bounds can
    // be checked, not a value.
    EXPECT_GE(cut.audio1->pitch, 0.9f);
    EXPECT_LE(cut.audio1->pitch, 1.15f);
    // The copy has a source of its own; the table's default never gets one.
    EXPECT_FALSE(Data().GetSoundInfos(SoundRef::Core_CraftFeedback).defaultPlay.audio1);

    Data().GetSoundInfos(SoundRef::Core_Sell).allAudio[0].clip = nullptr;  // as after a missing file
    SoundSettings sell = SoundManager::SettingsFor(TypeOfSound(SoundRef::Core_Sell, {}));
    // Without a clip the call still gives the setting a source, so audio1 is set afterwards, but
    // that source never starts and the mix stays at zero.
    EXPECT_EQ(PlayAndMix(sell, speaker.Tf()), 0.0f);
    EXPECT_TRUE(sell.audio1);
    EXPECT_FALSE(sell.audio1->IsPlaying());
}

}  // namespace
}  // namespace Core::Testing
