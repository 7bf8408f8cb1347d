// Load at start: its log lines, the loader's steps, the idle tick while loading.
#include <gtest/gtest.h>

#include "frame/Loader.h"
#include "frame/support/CoreSceneFixture.h"
#include "frame/support/LogLines.h"
#include "input/InputManager.h"
#include "platform/app/Application.h"
#include "presentation/CullingManager.h"
#include "presentation/SoundManager.h"
#include "progression/AdvancementEventManager.h"
#include "progression/TutorialManager.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;

// Follows the start-up from Build to the end of loading, mostly through what it leaves behind: log
// lines, loader progress, update counts, events and recorded calls.
class CoreStartupTest : public CoreSceneFixture {};

TEST_F(CoreStartupTest, LogsTheStartUpLinesExactly) {
    Build();
    LoadToEnd();
    const Platform::CaptureLogSink& lines = *log.operator->();
    // The frame number depends on how long the load took, so the expected line is put together
    // from the frame the game noted itself.
    EXPECT_TRUE(HasLine(lines, "[BaseGameManager] ***** LOAD AT START ***** FRAME: " + std::to_string(game->loadAtStartFrame),
                        LogSeverity::Info));
    EXPECT_TRUE(HasLine(lines, "-------------Pause to :False", LogSeverity::Info));
    // This game sets up no strategy, which earns one warning, not one per frame, and no error.
    EXPECT_EQ(
        CountLines(lines,
                   "[AdvancementStrategy] You haven't called CoreGameManager.SetupAdvancementStrategy(), is this intended ?",
                   LogSeverity::Warning),
        1);
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
}

TEST_F(CoreStartupTest, NoAdvancementWarningWhenTheGameSetsItUp) {
    Build([](RecordingGameManager& g, CoreData&) { g.setUpAdvancement = true; });
    LoadToEnd();
    EXPECT_FALSE(
        log->Contains("[AdvancementStrategy] You haven't called CoreGameManager.SetupAdvancementStrategy(), is this intended ?"));
    EXPECT_TRUE(core->AdvancementEventManager()->IsInit());
}

TEST_F(CoreStartupTest, GameOptionsFallBackToTheRegistrysOptionsTemplateWhenNotPlaying) {
    // The template's values, 77 and 12, mark where the options come from: reading them back means
    // the template was used and not the fixture's options.
    Build([](RecordingGameManager&, CoreData& d) {
        d.prefabOptions = Platform::Template("Options", [](Platform::SceneObject& root) {
            Options& authored = root.AddComponent<Options>();
            authored.seed = 77;
            authored.CriticalFpsLimit = 12;
        });
    });
    EXPECT_EQ(core->GameOptions().seed, 77);  // before the start-up has taken its options
    LoadToEnd();
    // Compares addresses, so it must be the same object and not an equal copy. The cast brings
    // both sides to the base type.
    EXPECT_EQ(&core->GameOptions(), static_cast<const OptionValues*>(&options));  // playing: the active options
    Platform::Application& app = Platform::Application::Current();
    app.setPlaying(false);
    // The values are copied while the application is marked as not playing, and the mark is put
    // back before the checks, so nothing later in the test runs in that state.
    const int seedNotPlaying = core->GameOptions().seed;
    const int fpsLimitNotPlaying = core->GameOptions().CriticalFpsLimit;
    app.setPlaying(true);
    EXPECT_EQ(seedNotPlaying, 77);
    EXPECT_EQ(fpsLimitNotPlaying, 12);
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
}

// A template without the component is not fatal: the error names the template, Empty, and the
// published options are returned instead.
TEST_F(CoreStartupTest, AnOptionsTemplateWithoutOptionsIsNamedAndTheActiveOptionsServe) {
    Build(
        [](RecordingGameManager&, CoreData& d) { d.prefabOptions = Platform::Template("Empty", [](Platform::SceneObject&) {}); });
    EXPECT_EQ(&core->GameOptions(), static_cast<const OptionValues*>(&options));  // the published options
    EXPECT_TRUE(HasLine(*log.operator->(), "[CoreGameManager] the options template Empty holds no Options", LogSeverity::Error));
}

TEST_F(CoreStartupTest, LoaderProgressReadsZeroThenTwoThenFourThenSixTenths) {
    Build();
    Loader& loader = *core->Loader;
    EXPECT_TRUE(loader.IsLoading());  // already before StartLoading
    EXPECT_EQ(loader.Progress(), 0.0f);
    // Keeps each new progress value once, starting with the 0 before the first step, so the list
    // does not depend on how many frames a stage takes.
    std::vector<float> seen{loader.Progress()};
    for (int i = 0; i < 60 && !core->HasGameLoaded(); ++i) {
        engine.Step();
        if (loader.Progress() != seen.back()) seen.push_back(loader.Progress());
    }
    ASSERT_FALSE(loader.IsLoading());
    // The last value seen is 0.6: loading ends without the progress reaching 1.
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f}));
}

TEST_F(CoreStartupTest, TickIsIdleWhileLoadingButTheFixedStepReachesTheGame) {
    Build();
    float timeSinceLaunch = 0;
    while (core->Loader->IsLoading()) {
        // Taken before each step, so after the loop it holds the time from before the step that
        // ended the loading. The equality below shows that not even that step was counted.
        timeSinceLaunch = Stat(EnumGamestatTypeStd::TimeSinceAppLaunchSecs).ValueCurrent();
        engine.Step();
        // A load that hangs leaves the loop here and fails the assertion below instead of running
        // forever.
        if (engine.TimeData().frameCount > 60) break;
    }
    ASSERT_FALSE(core->Loader->IsLoading());
    EXPECT_EQ(game->updates, 0);
    EXPECT_EQ(core->SoundManager->UpdateCount(), 0);
    EXPECT_EQ(core->TutoManager->UpdateCount(), 0);
    EXPECT_EQ(Stat(EnumGamestatTypeStd::TimeSinceAppLaunchSecs).ValueCurrent(), timeSinceLaunch);
    EXPECT_GT(game->fixedUpdates, 0);

    // The first step after loading is the first to update the game and to advance the time since
    // launch.
    engine.Step();
    EXPECT_EQ(game->updates, 1);
    EXPECT_GT(Stat(EnumGamestatTypeStd::TimeSinceAppLaunchSecs).ValueCurrent(), timeSinceLaunch);
}

TEST_F(CoreStartupTest, StartUpRunsTheFirstNewGameAndSendsItsEvents) {
    Build();
    LoadToEnd();
    // The whole list is compared, so an extra event or a changed order fails as well.
    EXPECT_EQ(Events(), (std::vector<std::string>{"application_start", "start_level"}));
    EXPECT_EQ(LastValueOf("application_start")["max_level_app"], 10);
    EXPECT_EQ(LastValueOf("start_level")["level_max_obstacle"], 2);
    EXPECT_EQ(LastValueOf("start_level")["level_max_bonus"], 3);
    // The start-up clears the pause first and then runs the new game, the same path a later
    // OnNewGame takes.
    EXPECT_EQ(game->calls, (std::vector<std::string>{"TogglePause False", "ctrn_NewGame"}));
    EXPECT_EQ(Stat(EnumGamestatTypeStd::NbGames).ValueCurrentPersistent(), 1);
    EXPECT_EQ(core->RealLevel(), 1);
    EXPECT_NE(core->CurrencyManager(), nullptr);
    EXPECT_FALSE(core->IsPaused);
}

TEST_F(CoreStartupTest, AMissingManagerStopsTheStartUpWithAClearError) {
    // The manager is removed during the build, ahead of the first step, so the start-up finds it
    // missing.
    Build([this](RecordingGameManager&, CoreData&) { core->TimeManager.Reset(); });
    // Steps a fixed number of times instead of calling LoadToEnd, because this load does not
    // finish.
    for (int i = 0; i < 10; ++i) engine.Step();
    EXPECT_FALSE(core->HasGameLoaded());
    EXPECT_TRUE(log->Contains("[CoreGameManager] the scene does not provide TimeManager", LogSeverity::Error));
}

}  // namespace
}  // namespace Core::Testing
