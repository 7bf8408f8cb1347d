// The real loading and main scenes, booted headless against a scratch data directory.
#include <gtest/gtest.h>

#include "app/Bot.h"
#include "content/Scenes.h"
#include "data/CoreData.h"
#include "data/InfoGamestat.h"
#include "frame/CoreGameManager.h"
#include "frame/Loader.h"
#include "frame/Options.h"
#include "frame/SceneLoader.h"
#include "frame/support/LogLines.h"
#include "platform/input/ScriptedInput.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/net/Network.h"
#include "platform/physics/Physics.h"
#include "platform/render/CullingServer.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiEventSystem.h"
#include "progression/TutorialManager.h"
#include "support/ScopedDataDirectory.h"

namespace Content {
namespace {

using Core::CoreGameManager;
using Core::EnumGamestatTypeStd;
using Platform::LogSeverity;

class MainScenesTest : public ::testing::Test {
protected:
    // The runs' preferences, event file and service records stay in the scratch folder.
    Platform::Testing::ScopedDataDirectory dir;
    Platform::ScopedLogCapture log;

    struct Run {
        float level = 0, nbGames = 0;
        std::vector<float> progress;  // the loader's distinct progress values
        std::vector<std::string> scenes;
        bool release = false;
        // Each change of (how-to-play hint up, game paused, game running), in order.
        std::vector<std::string> hintStates;
    };
    Run Boot(int frames, LaunchSettings settings = {}) {
        Platform::Preferences prefs(dir / "preferences.json");
        Platform::Preferences::SetCurrent(&prefs);
        // No batch leaves.
        Platform::Network::SetOffline(true);
        Run run;
        {
            Platform::Engine engine;
            // The servers the game runs on, as the application installs them.
            std::unique_ptr<Platform::PhysicsServer> physics = Platform::Physics::Install(engine);
            Platform::NavigationServer navigation(engine);
            Platform::CullingServer culling(engine);
            Platform::UiEventSystem uiEvents(engine);  // the bot presses the screens' buttons
            // The bot plays; the developer key Space, pressed every few frames, finishes each level.
            Platform::ScriptedInput keys;
            for (int f = 60; f < frames; f += 12) keys.KeyAt(f, Platform::Key::Space);
            LawnCrew::Bot bot(&keys);
            engine.SetInputSource(&bot);
            RegisterScenes(engine, settings);
            engine.LoadScene(0);
            for (int i = 0; i < frames; ++i) {
                engine.Step();
                CoreGameManager* core = CoreGameManager::Instance();
                if (core && core->Loader) {
                    const float p = core->Loader->Progress();
                    if (run.progress.empty() || run.progress.back() != p) run.progress.push_back(p);
                }
                if (core && core->TutoManager && core->HasGameLoaded()) {
                    const std::string state = std::string(core->TutoManager->IsShowingTutorialPopup ? "hint" : "no hint") +
                                              (core->IsPaused ? ", paused" : ", unpaused") +
                                              (core->IsGameRunning() ? ", running" : ", stopped");
                    if (run.hintStates.empty() || run.hintStates.back() != state) run.hintStates.push_back(state);
                }
            }
            for (Platform::Scene* s : engine.LoadedScenes()) run.scenes.push_back(s->Name());
            CoreGameManager* core = CoreGameManager::Instance();
            EXPECT_NE(core, nullptr);
            if (core) {
                run.level = static_cast<float>(core->RealLevel());
                run.nbGames = Core::InfoGamestat::GetValueCurrentPersistent(EnumGamestatTypeStd::NbGames);
                run.release = core->GameOptions().isRelease;
            }
        }
        EXPECT_TRUE(prefs.Save());
        Platform::Preferences::SetCurrent(nullptr);
        Platform::Network::SetOffline(false);
        return run;
    }
};

TEST_F(MainScenesTest, ABootRunsTheLoadingSceneIntoTheMainSceneAndPlays) {
    const Run run = Boot(600);
    EXPECT_EQ(run.scenes, (std::vector<std::string>{"Main"}));
    EXPECT_EQ(run.progress, (std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f}));
    EXPECT_GT(run.level, 1.0f);
    EXPECT_GE(run.nbGames, 2.0f);
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
    const Platform::CaptureLogSink& lines = *log.operator->();
    EXPECT_TRUE(log->Contains("[BaseGameManager] ***** LOAD AT START ***** FRAME: ", LogSeverity::Info));
    EXPECT_TRUE(Core::Testing::HasLine(lines, "-------------Pause to :False", LogSeverity::Info));
    EXPECT_TRUE(log->Contains("[GameManager] ----- ctrn_NewGame ----- LVL: 2 Frame: ", LogSeverity::Info));
    // The lawn game sets up its advancement strategy while loading.
    EXPECT_EQ(
        Core::Testing::CountLines(
            lines, "[AdvancementStrategy] You haven't called CoreGameManager.SetupAdvancementStrategy(), is this intended ?",
            LogSeverity::Warning),
        0);
}

TEST_F(MainScenesTest, TheHowToPlayHintPausesTheGameUntilTheFirstTouch) {
    const Run run = Boot(300);
    // Loaded on the start screen; play shows the hint, which holds the game paused until the bot
    // touches the screen, and the game runs from then on.
    ASSERT_GE(run.hintStates.size(), 3u);
    EXPECT_EQ(run.hintStates[0], "no hint, unpaused, stopped");
    EXPECT_EQ(run.hintStates[1], "hint, paused, stopped");
    EXPECT_EQ(run.hintStates[2], "no hint, unpaused, running");
}

TEST_F(MainScenesTest, ASecondBootCarriesTheProgressOver) {
    const Run first = Boot(600);
    const Run second = Boot(600);
    EXPECT_GT(second.level, first.level);
    EXPECT_GT(second.nbGames, first.nbGames);
}

TEST_F(MainScenesTest, AReleaseLaunchForcesTheReleaseSwitchesAndChecksNothing) {
    LaunchSettings settings;
    settings.release = true;
    const Run run = Boot(120, settings);
    EXPECT_TRUE(run.release);
    EXPECT_FALSE(log->Contains("CheckIntegrity"));
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
}

}  // namespace
}  // namespace Content
