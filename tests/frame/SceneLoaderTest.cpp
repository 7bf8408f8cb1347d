// The loading scene, as the game authors it, against a main scene with the core manager: its
// sequence, its loading screen and the scene it leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/LoaderScene.h"
#include "data/SaveManager.h"
#include "data/SoundInfos.h"
#include "frame/Loader.h"
#include "frame/SceneLoader.h"
#include "frame/support/CoreSceneFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioServer.h"
#include "platform/scene/Scenes.h"
#include "platform/services/OutsideServices.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiGroup.h"
#include "presentation/SoundManager.h"

namespace Core::Testing {
namespace {

class SceneLoaderTest : public CoreSceneFixture {
protected:
    SceneLoaderTest() {
        engine.RegisterScene(0, Content::kLoaderSceneName, Content::BuildLoaderScene);
        engine.RegisterScene(1, "Main", [this](Platform::Scene&) { Build(); });
    }

    // One sample per frame while the loading scene is there.
    struct Trace {
        std::vector<float> gauge;
        std::vector<float> opacity;
        std::vector<float> spinnerDegrees;
        std::vector<float> frameDelta;
        std::vector<float> gaugeWhileStartingUp;  // main scene up, the loader still counting steps
        int framesFadingWhileLoaded = 0;
        bool listenerOffWhileStartingUp = true;
    };
    // Steps until the loading scene is gone, watching the loading screen. `onLoaded` runs once,
    // on the first frame the core manager reports the game loaded.
    Trace RunSequence(int maxFrames = 200, const std::function<void()>& onLoaded = {}) {
        Trace t;
        bool loadedSeen = false;
        for (int i = 0; i < maxFrames; ++i) {
            engine.Step();
            SceneLoader* loader = SceneLoader::Instance();
            if (core && core->HasGameLoaded() && !loadedSeen) {
                loadedSeen = true;
                if (onLoaded) onLoaded();
            }
            if (!loader) {
                if (core && core->HasGameLoaded()) break;
                continue;
            }
            t.gauge.push_back(loader->imgLoadingGaugeFiller->FillAmount());
            t.opacity.push_back(loader->canvasGrpLoading->Alpha());
            t.spinnerDegrees.push_back(loader->imgLoadingRotate->Tf().LocalEulerAngles().z);
            t.frameDelta.push_back(Platform::Time::frameDelta());
            if (core && core->Loader && core->Loader->IsLoading() && loader->Game) {
                t.gaugeWhileStartingUp.push_back(t.gauge.back());
                t.listenerOffWhileStartingUp = t.listenerOffWhileStartingUp && !loader->audioListener->IsEnabled();
            }
            if (core && core->HasGameLoaded() && loader->IsLoadingScene) {
                EXPECT_FALSE(core->IsGameRunning());
                EXPECT_EQ(core->StoppedAt, "instance null or loading");
                ++t.framesFadingWhileLoaded;
            }
        }
        return t;
    }

    // The loading screen's canvas, while it is there.
    static bool LoadingCanvasShown() {
        for (Platform::Canvas* c : Platform::Canvas::ActiveRootCanvases())
            if (c->Object().Name() == "LoadingScreen") return true;
        return false;
    }
};

TEST_F(SceneLoaderTest, LoadsTheMainSceneFollowsTheStartUpFadesAndUnloadsItself) {
    engine.LoadScene(0);
    engine.Step();
    EXPECT_TRUE(LoadingCanvasShown());
    const Trace t = RunSequence();
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(core->HasGameLoaded());
    EXPECT_EQ(SceneLoader::Instance(), nullptr);
    ASSERT_EQ(engine.LoadedScenes().size(), 1u);
    EXPECT_EQ(engine.LoadedScenes()[0]->Name(), "Main");
    EXPECT_FALSE(LoadingCanvasShown());
    EXPECT_EQ(Platform::FindFirst<SceneLoader>(true), nullptr);

    ASSERT_FALSE(t.gauge.empty());
    EXPECT_FLOAT_EQ(t.gauge.front(), 0.05f);
    EXPECT_TRUE(std::is_sorted(t.gauge.begin(), t.gauge.end()));
    EXPECT_FLOAT_EQ(t.gauge.back(), 1.0f);
    EXPECT_FLOAT_EQ(t.opacity.front(), 1.0f);
    EXPECT_LT(t.opacity.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(t.opacity.rbegin(), t.opacity.rend()));
    // 0.33 s of real time at 60 frames a second: about 20 frames of fade with the game loaded.
    EXPECT_GE(t.framesFadingWhileLoaded, 19);
    EXPECT_TRUE(core->IsGameRunning());
    EXPECT_TRUE(SaveManager::HasDoneFirstLoading());
}

TEST_F(SceneLoaderTest, TheStartUpStepsReachTheGaugeBetweenHalfAndFull) {
    engine.LoadScene(0);
    const Trace t = RunSequence();
    ASSERT_NE(core, nullptr);
    // Progress 0, 0.2 and 0.4 of the five announced steps, on the upper half of the gauge; the end
    // of loading (0.6) shows as a full gauge.
    std::vector<float> shown;
    for (float g : t.gaugeWhileStartingUp)
        if (shown.empty() || std::fabs(shown.back() - g) > 1e-5f) shown.push_back(g);
    ASSERT_EQ(shown.size(), 3u) << "gauge steps seen: " << ::testing::PrintToString(shown);
    EXPECT_FLOAT_EQ(shown[0], 0.5f);
    EXPECT_FLOAT_EQ(shown[1], 0.6f);
    EXPECT_FLOAT_EQ(shown[2], 0.7f);
    EXPECT_FLOAT_EQ(t.gauge.back(), 1.0f);
    EXPECT_TRUE(t.listenerOffWhileStartingUp);
}

TEST_F(SceneLoaderTest, TheSpinnerTurnsFourDegreesPerSecondOfFrameTime) {
    engine.LoadScene(0);
    const Trace t = RunSequence();
    ASSERT_GT(t.spinnerDegrees.size(), 2u);
    EXPECT_GT(t.spinnerDegrees.back(), 0.0f);
    for (size_t i = 1; i < t.spinnerDegrees.size(); ++i) {
        const float turned = t.spinnerDegrees[i] - t.spinnerDegrees[i - 1];
        // Turning frames move by the rate times the frame's time; the fade does not turn it.
        if (std::fabs(turned) > 1e-4f) EXPECT_NEAR(turned, 4 * t.frameDelta[i], 1e-3f) << "frame " << i;
    }
}

TEST_F(SceneLoaderTest, TheFadeRunsOnRealTimeWhenTheGameClockIsStopped) {
    engine.LoadScene(0);
    const Trace t = RunSequence(200, [] { Platform::Time::SetScale(0); });
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(Platform::Time::scale(), 0.0f);
    EXPECT_EQ(SceneLoader::Instance(), nullptr);
    EXPECT_FALSE(LoadingCanvasShown());
    ASSERT_EQ(engine.LoadedScenes().size(), 1u);
    EXPECT_LT(t.opacity.back(), 0.1f);
    EXPECT_GE(t.framesFadingWhileLoaded, 19);
    EXPECT_LE(t.framesFadingWhileLoaded, 23);
    Platform::Time::SetScale(1);
}

TEST_F(SceneLoaderTest, TheMainSceneHearsOnceTheLoadingScenesEarsAreGone) {
    auto device = std::make_unique<Platform::CaptureAudioDevice>();
    Platform::CaptureAudioDevice& capture = *device;
    Platform::AudioServer::Of(engine).SetDevice(std::move(device));
    engine.LoadScene(0);
    RunSequence();
    ASSERT_NE(core, nullptr);
    ASSERT_EQ(SceneLoader::Instance(), nullptr);

    SoundInfos& record = Data().GetSoundInfos(SoundRef::Core_Sell);
    AudioTemplate clip;
    clip.clip = std::make_shared<Platform::AudioClip>("Tone", 48000, 1, std::vector<float>(4800, 0.5f));
    record.allAudio = {clip};
    core->SoundManager->OnChangeVolumeSFX(1);
    SoundSettings sell{TypeOfSound(SoundRef::Core_Sell, {})};
    capture.samples.clear();
    core->SoundManager->PlayFromTransformLocalNeutral(sell, core->Tf());
    engine.RunFrames(3);
    EXPECT_TRUE(std::any_of(capture.samples.begin(), capture.samples.end(), [](float s) { return s != 0.0f; }));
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
