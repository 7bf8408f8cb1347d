// The developer key H sends the application to the background and back, as a phone's system
// would: the sound pauses and resumes, the preferences reach the disk at once. A release build has
// no developer keys.
#include <gtest/gtest.h>

#include "app/AppLifecycle.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioServer.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"

namespace {

using Platform::Application;

class AppLifecycleTest : public ::testing::TestWithParam<bool> {
protected:
    void TearDown() override { Application::Current().ResetToDefaults(); }
};

TEST_P(AppLifecycleTest, TheKeyHGoesToTheBackgroundAndBack) {
    const bool release = GetParam();
    Platform::Testing::TempFolder dir;
    Platform::Preferences preferences(dir / "preferences.json");
    preferences.SetInt("coins", 42);
    Platform::Engine engine;
    Platform::ScriptedInput keys;
    keys.KeyAt(3, Platform::Key::H);
    keys.KeyAt(8, Platform::Key::H);
    engine.SetInputSource(&keys);
    LawnCrew::AppLifecycle lifecycle(engine, preferences, !release);
    Platform::AudioServer& audio = Platform::AudioServer::Of(engine);

    for (int frame = 1; frame <= 10; ++frame) {
        engine.Step();
        const bool hidden = !release && frame >= 3 && frame < 8;
        EXPECT_EQ(Application::Current().isInBackground(), hidden) << "frame " << frame;
        EXPECT_EQ(audio.IsPaused(), hidden) << "frame " << frame;
        if (frame == 3) {
            // On disk already, before the frame's end: a kill now loses nothing.
            EXPECT_EQ(std::filesystem::exists(dir / "preferences.json"), !release);
            if (!release) EXPECT_EQ(Platform::Preferences(dir / "preferences.json").GetInt("coins", 0), 42);
        }
    }
    engine.SetInputSource(nullptr);
}

INSTANTIATE_TEST_SUITE_P(DevelopmentOrRelease, AppLifecycleTest, ::testing::Bool());

}  // namespace
