// The loading scene's sequence against a main scene with the core manager.
#include <gtest/gtest.h>

#include "data/SaveManager.h"
#include "frame/Loader.h"
#include "frame/SceneLoader.h"
#include "frame/support/CoreSceneFixture.h"
#include "frame/support/LogLines.h"
#include "platform/scene/Scenes.h"
#include "platform/services/OutsideServices.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;

class SceneLoaderTest : public CoreSceneFixture {
protected:
    SceneLoaderTest() {
        engine.RegisterScene(0, "Loader", [](Platform::Scene&) {
            Platform::SceneObject::Create("SceneLoader").AddComponent<SceneLoader>();
        });
        engine.RegisterScene(1, "Main", [this](Platform::Scene&) { Build(); });
    }

    struct Trace {
        std::vector<float> gauge;
        std::vector<float> opacity;
        int framesFadingWhileLoaded = 0;
    };
    // Steps until the loading scene is gone, watching the loading screen.
    Trace RunSequence(int maxFrames = 200) {
        Trace t;
        for (int i = 0; i < maxFrames; ++i) {
            engine.Step();
            SceneLoader* loader = SceneLoader::Instance();
            if (!loader) {
                if (core && core->HasGameLoaded()) break;
                continue;
            }
            t.gauge.push_back(loader->imgLoadingGaugeFiller);
            t.opacity.push_back(loader->canvasGrpLoading);
            if (core && core->HasGameLoaded() && loader->IsLoadingScene) {
                EXPECT_FALSE(core->IsGameRunning());
                EXPECT_EQ(core->StoppedAt, "instance null or loading");
                ++t.framesFadingWhileLoaded;
            }
        }
        return t;
    }
};

TEST_F(SceneLoaderTest, LoadsTheMainSceneFollowsTheStartUpFadesAndUnloadsItself) {
    engine.LoadScene(0);
    const Trace t = RunSequence();
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(core->HasGameLoaded());
    EXPECT_EQ(SceneLoader::Instance(), nullptr);
    ASSERT_EQ(engine.LoadedScenes().size(), 1u);
    EXPECT_EQ(engine.LoadedScenes()[0]->Name(), "Main");

    ASSERT_FALSE(t.gauge.empty());
    EXPECT_FLOAT_EQ(t.gauge.front(), 0.05f);
    EXPECT_TRUE(std::is_sorted(t.gauge.begin(), t.gauge.end()));
    EXPECT_FLOAT_EQ(t.gauge.back(), 1.0f);
    EXPECT_LT(t.opacity.back(), 1.0f);
    // 0.33 s of real time at 60 frames a second: about 20 frames of fade with the game loaded.
    EXPECT_GE(t.framesFadingWhileLoaded, 19);
    EXPECT_TRUE(core->IsGameRunning());
    EXPECT_TRUE(SaveManager::HasDoneFirstLoading());
}

TEST_F(SceneLoaderTest, ARestartDoesNotInitializeTheSocialSdkAgain) {
    engine.LoadScene(0);
    RunSequence();
    ASSERT_TRUE(SceneLoader::HasDoneFirstSceneLoad());
    const Platform::ServiceRecorder& services = Platform::OutsideServices::Of(engine).Recorder();
    // Once per process: an earlier test of this program may have done it already.
    const size_t inits = services.Count("social", "Initialize");
    const size_t activations = services.Count("social", "ActivateApp");
    EXPECT_LE(inits, 1u);
    EXPECT_EQ(activations, inits);

    core->ReloadEverything();
    core = nullptr;
    RunSequence();
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(core->HasGameLoaded());
    EXPECT_EQ(services.Count("social", "Initialize"), inits);
    EXPECT_EQ(services.Count("social", "ActivateApp"), activations);
    EXPECT_EQ(Options::Instance(), &options);
}

}  // namespace
}  // namespace Core::Testing
