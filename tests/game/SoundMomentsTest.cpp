// The game's moments that make a sound, on the real main scene with the authored sound table: which
// clip each moment asks for, that the cuts are thinned out, that a level's end sounds its outcome
// only, and that a muted game stays silent.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/InfoGamestat.h"
#include "frame/CoreGameManager.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "game/Grass.h"
#include "game/GrassLevelManager.h"
#include "game/ShopCard.h"
#include "game/UIManager.h"
#include "game/support/GameSceneFixture.h"
#include "game/support/TestLevels.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "presentation/SoundManager.h"
#include "ui/CanvasManager.h"
#include "ui/CoreUIManager.h"

namespace CustomGame::Testing {
namespace {

using Clips = std::set<std::string>;

// The cut and coin landing moments each have several clips that count as right, so they are kept
// as sets and a check passes on any member.
const Clips kCut{"cut_1.wav", "cut_2.wav", "cut_3.wav"};
const Clips kCoin{"coin_1.wav", "coin_2.wav"};

// A null source and a source without a clip both give an empty string, which the tests read as
// "nothing was played". Only the file name is compared, so the folder part of a clip's name plays
// no role.
std::string ClipOf(const Platform::AudioSource* source) {
    return source && source->clip ? std::filesystem::path(source->clip->Name()).filename().string() : std::string();
}

enum class Moment { Cut, Sale, CoinLanding, Purchase, PlayPressed, LevelCompleted, LevelFailed };

struct MomentCase {
    const char* name;
    Moment moment;
    Clips clips;  // any of these
};

// GoogleTest finds this overload by argument type and prints the case's name on a failure instead
// of the raw bytes of the struct.
void PrintTo(const MomentCase& c, std::ostream* os) { *os << c.name; }

// Tests set off a moment through the real game objects and then look at the result in one of two
// ways. LastPlayed() sees only the latest source the manager remembers, while Playing() searches
// the scene and so can tell when two sounds overlap.
class SoundMomentsTest : public GameSceneFixture {
protected:
    Core::SoundManager& Sounds() { return *CoreGame().SoundManager; }
    UIManager& Ui() { return *Game().uiManager.Get(); }
    std::string LastPlayed() { return ClipOf(Sounds().LastAudioPlayed.Get()); }
    // Whether any source of the scene is playing `clip` now.
    bool Playing(const std::string& clip) {
        for (Platform::AudioSource* s : Platform::FindAll<Platform::AudioSource>())
            if (s->IsPlaying() && ClipOf(s) == clip) return true;
        return false;
    }
    // The list is a copy of the level's order taken at the time of the call, so a test can drop
    // blades from it without touching the level's own list.
    std::vector<Grass*> Blades() {
        std::vector<Grass*> out;
        for (Platform::Transform* t : Level().grasses) out.push_back(t->Object().Get<Grass>());
        return out;
    }
    // The next pod sold sends a coin.
    void SellACoin() {
        Crew().currentPods = 5;
        // The count starts one short of kPodsPerCoin, so a single conversion is enough to reach a
        // coin.
        Ui().countdown = UIManager::kPodsPerCoin - 1;
        Ui().convertGrassToCoin();
    }
    // The ASSERT inside needs a function returning void, and when it fails it leaves only Make():
    // the calling test still goes on to its own checks.
    void Make(Moment moment) {
        switch (moment) {
            case Moment::Cut: Blades().front()->cut(); break;
            case Moment::Sale: SellACoin(); break;
            case Moment::CoinLanding:
                // The sound belongs to the landing, not the start, so the step loop runs until no
                // coin is in flight. The 120 keeps a coin that never lands from hanging the test.
                Ui().startCoinFx({}, 1);
                ASSERT_TRUE(StepUntil([&] { return Ui().coinsInFlight() == 0; }, 120));
                break;
            case Moment::Purchase:
                // The balance is raised first so that the price does not stand in the way of the
                // unlock below.
                Core::InfoGamestat::GetGameStat(Core::EnumGamestatTypeStd::SoftCurrency).SetValueCurrentPersistent(10000);
                for (ShopCard* card : Ui().shopHolder.Get()->GetAllInChildren<ShopCard>(true))
                    if (card->type == UpgradableType::Speed) card->unlockByType();
                break;
            case Moment::PlayPressed: Play(); break;
            case Moment::LevelCompleted:
                // Play() asks for the click itself, as the PlayPressed case shows. The outcome has
                // to be asked for after it to be what LastPlayed() reports; the same goes for
                // LevelFailed.
                Play();
                CoreGame().CompletedLevel(CoreGame().RealLevel());
                break;
            case Moment::LevelFailed:
                Play();
                CoreGame().FailedLevel();
                break;
        }
    }
};

class SoundOfAMomentTest : public SoundMomentsTest, public ::testing::WithParamInterface<MomentCase> {};

TEST_P(SoundOfAMomentTest, AsksForItsOwnSound) {
    Boot(Lawn());
    // Starting up must leave no sound behind, or the check after Make() could pass on a sound the
    // moment did not cause.
    ASSERT_EQ(LastPlayed(), "");
    Make(GetParam().moment);
    // No case lists the empty string, so a moment that stays silent fails here too.
    EXPECT_TRUE(GetParam().clips.count(LastPlayed())) << "played: \"" << LastPlayed() << "\"";
}

const MomentCase kMoments[] = {
    {"BladeCut", Moment::Cut, kCut},
    {"CoinSentBySelling", Moment::Sale, {"sell.wav"}},
    {"CoinLanding", Moment::CoinLanding, kCoin},
    {"UpgradeBought", Moment::Purchase, {"upgrade.wav"}},
    {"PlayPressed", Moment::PlayPressed, {"click.wav"}},
    {"LevelCompleted", Moment::LevelCompleted, {"level_complete.wav"}},
    {"LevelFailed", Moment::LevelFailed, {"failure.wav"}},
};

// The case names become part of the test names, which GoogleTest limits to letters, digits and
// underscores and wants unique, so a new row needs a name of that form.
INSTANTIATE_TEST_SUITE_P(Moments, SoundOfAMomentTest, ::testing::ValuesIn(kMoments),
                         [](const ::testing::TestParamInfo<MomentCase>& info) { return std::string(info.param.name); });

TEST_F(SoundMomentsTest, ALevelsEndSoundsItsOutcomeOnly) {
    Boot(Lawn());
    Play();
    CoreGame().FailedLevel();
    // Playing() is used here because LastPlayed() could not show that the other outcome is
    // sounding as well.
    EXPECT_TRUE(Playing("failure.wav"));
    EXPECT_FALSE(Playing("level_complete.wav"));

    CoreGame().UIManager->HideDeathScreen();  // continue: the next game starts
    WaitForGrass(10);
    // Without this wait the failure from the first half could still be sounding and would trip the
    // last check of the test.
    Step(60);  // the failure has faded
    Play();
    CoreGame().CompletedLevel(CoreGame().RealLevel());
    EXPECT_TRUE(Playing("level_complete.wav"));
    EXPECT_FALSE(Playing("failure.wav"));
}

TEST_F(SoundMomentsTest, TheNextLevelButtonClicksAndTheLevelCompletes) {
    Boot(Lawn());
    Play();
    // If the click from Play() were still sounding, the click check below would pass even with a
    // silent next level button.
    Step(30);  // the play button's click is over
    Game().startEndProcess();
    EXPECT_TRUE(Playing("click.wav"));
    EXPECT_TRUE(Playing("level_complete.wav"));
}

TEST_F(SoundMomentsTest, SteadyCuttingIsHeardAFewTimesASecondInVariedClips) {
    LawnLayout layout;
    // 20 by 20 gives 400 cells, enough for the 360 blades that 180 frames at two cuts each use up.
    layout.gridX = layout.gridY = 20;
    layout.cellSize = 0.5f;
    Boot(Lawn(layout));
    std::vector<Grass*> blades = Blades();
    ASSERT_GE(blades.size(), 360u);
    // Two blades a frame for three seconds: 120 cuts a second.
    int starts = 0;
    Clips heard;
    for (int frame = 0; frame < 180; ++frame) {
        for (int i = 0; i < 2; ++i) {
            // Each blade is cut once and then dropped from the list, so every call is a cut of a
            // fresh blade.
            blades.back()->cut();
            blades.pop_back();
        }
        // A start this frame has not been mixed yet: its source stands at the beginning of its clip.
        const Platform::AudioSource* source = Sounds().LastAudioPlayed.Get();
        if (source && source->IsPlaying() && source->PlaybackTime() == 0.0f) {
            ++starts;
            heard.insert(ClipOf(source));
        }
        // The step comes after the check because it moves playback on, and a sound started this
        // frame would no longer stand at zero.
        Step();
    }
    // Over three seconds this allows 9 to 18 starts, three to six a second, out of 360 cuts.
    EXPECT_GE(starts, 3 * 3);
    EXPECT_LE(starts, 3 * 6);
    EXPECT_GT(heard.size(), 1u);
    for (const std::string& clip : heard) EXPECT_TRUE(kCut.count(clip)) << clip;
}

TEST_F(SoundMomentsTest, AMutedGameAsksForNothing) {
    Boot(Lawn());
    CoreGame().UIManager->CanvasManager->ClickSound();  // the HUD's sound button: off
    Blades().front()->cut();
    SellACoin();
    Play();
    Step();
    // Muting is more than zero volume: no source is remembered, and the scene holds no audio
    // source at all after a cut, a sale and a press of play.
    EXPECT_EQ(Sounds().LastAudioPlayed.Get(), nullptr);
    EXPECT_TRUE(Platform::FindAll<Platform::AudioSource>().empty());
}

}  // namespace
}  // namespace CustomGame::Testing
