// Fingers on a real window: SDL finger events pushed into the window's queue, read by the window
// driver, steer the mower through the floating joystick; the first finger steers, a second one
// elsewhere does not. The session is recorded, and its replay run headless by lawncrew gives the
// same report. Needs a display (CTest runs it under xvfb-run); skips without one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "frame/CoreGameManager.h"
#include "game/AiMain.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "platform/app/Application.h"
#include "platform/gl/DriverLeakSuppressions.h"
#include "platform/ui/Button.h"
#include "platform/window/SdlWindow.h"
#include "progression/TutorialManager.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"
#include "ui/ButtonPress.h"
#include "ui/CanvasManager.h"
#include "ui/CoreUIManager.h"

namespace {

using Platform::Vec2;
using Platform::Vec3;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSteerFrames = 90;

// A finger event as the system sends it: normalized window coordinates, y downwards.
void PushFinger(Uint32 type, int finger, Vec2 pixel, int width, int height) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = pixel.x / static_cast<float>(width);
    e.tfinger.y = 1.0f - pixel.y / static_cast<float>(height);
    e.tfinger.pressure = 1;
    e.tfinger.timestamp = SDL_GetTicks();
    ASSERT_TRUE(Platform::SdlWindow::Push(&e)) << SDL_GetError();
}

CustomGame::AiMain* Mower() {
    CustomGame::GameManager* gm = CustomGame::GameManager::Instance();
    CustomGame::Character* crew = gm ? gm->character.Get() : nullptr;
    return crew ? crew->mainAI.Get() : nullptr;
}

// The report without what the wall clock decides.
nlohmann::ordered_json Comparable(nlohmann::ordered_json report) {
    report.erase("frame_ms");
    report.erase("draw_calls");
    report.erase("update_ms");
    return report;
}

TEST(WindowTouchTest, FingersSteerTheMowerAndTheRecordedSessionReplaysToTheSameReport) {
    Platform::Testing::TempFolder dir;
    std::string error;
    auto window = Platform::SdlWindow::Open("Lawn Crew: touch test", kWidth, kHeight, Platform::GlApi::Desktop, error);
    if (!window) GTEST_SKIP() << "no window: " << error;
    const int w = window->DrawableWidth(), h = window->DrawableHeight();

    LawnCrew::AppOptions options;
    options.seed = 7;
    options.offline = true;
    options.width = w;
    options.height = h;
    options.assetsDir = LC_TEST_ASSETS;
    options.dataDir = (dir / "window").string();
    options.recordFile = (dir / "touch.jsonl").string();
    LawnCrew::FrameStats stats;
    nlohmann::ordered_json windowReport;
    Vec3 before, after;
    {
        LawnCrew::GameSession session(options, std::make_unique<Platform::VirtualClock>(), window.get(), false);
        ASSERT_EQ(session.Error(), "");
        const auto step = [&] {
            window->PumpEvents();
            session.Engine().Step();
            stats.Add(0, 0);
            session.AfterFrame();
        };
        // Play is tapped like a person does: a finger down on the button, up the frame after.
        int startFrames = 0;
        for (int f = 0; f < 2000; ++f) {
            step();
            Core::CoreGameManager* core = Core::CoreGameManager::Instance();
            Core::CoreUIManager* screens = core && core->HasGameLoaded() ? core->UIManager.Get() : nullptr;
            if (!screens || !screens->IsShowingStartScreen() || ++startFrames < 30) continue;
            const Core::CanvasManager* canvas = screens->CanvasManager.Get();
            if (std::optional<Vec2> at = Core::PressPoint(canvas ? canvas->PlayButton.Get() : nullptr)) {
                PushFinger(SDL_FINGERDOWN, 0, *at, w, h);
                step();
                PushFinger(SDL_FINGERUP, 0, *at, w, h);
                break;
            }
        }
        // The how-to-play hint holds the game until a finger touches the screen.
        const auto hintUp = [] {
            const Core::TutorialManager* tutos = Core::CoreGameManager::Instance()->TutoManager.Get();
            return tutos && tutos->IsShowingTutorialPopup;
        };
        for (int f = 0; f < 60 && !hintUp(); ++f) step();
        ASSERT_TRUE(hintUp()) << "play was not pressed";
        EXPECT_FALSE(Core::CoreGameManager::Instance()->IsGameRunning());
        for (int f = 0; f < 30; ++f) step();
        const Vec2 lawn{static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f};
        PushFinger(SDL_FINGERDOWN, 0, lawn, w, h);
        step();
        PushFinger(SDL_FINGERUP, 0, lawn, w, h);
        for (int f = 0; f < 600 && !(Core::CoreGameManager::Instance()->IsGameRunning() && Mower()); ++f) step();
        ASSERT_TRUE(Core::CoreGameManager::Instance()->IsGameRunning()) << "the hint was not put away";
        for (int f = 0; f < 10; ++f) step();
        before = Mower()->Tf().Position();

        // The first finger rests on the lower screen and pushes up (the lawn's +z); a second finger
        // lands later on the right and drags down and right, which would steer the other way.
        const Vec2 rest{static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.22f};
        PushFinger(SDL_FINGERDOWN, 0, rest, w, h);
        for (int f = 0; f < 3; ++f) step();
        PushFinger(SDL_FINGERMOTION, 0, rest + Vec2{0, static_cast<float>(h) * 0.15f}, w, h);
        step();
        PushFinger(SDL_FINGERDOWN, 1, {static_cast<float>(w) * 0.8f, static_cast<float>(h) * 0.5f}, w, h);
        step();
        PushFinger(SDL_FINGERMOTION, 1, {static_cast<float>(w) * 0.95f, static_cast<float>(h) * 0.1f}, w, h);
        for (int f = 0; f < kSteerFrames; ++f) step();
        after = Mower()->Tf().Position();
        PushFinger(SDL_FINGERUP, 1, {static_cast<float>(w) * 0.95f, static_cast<float>(h) * 0.1f}, w, h);
        PushFinger(SDL_FINGERUP, 0, rest, w, h);
        for (int f = 0; f < 30; ++f) step();
        session.Quit();
        windowReport = session.Report(stats);
    }
    const Vec3 moved = after - before;
    std::printf("the mower moved (%.2f, %.2f) in %d frames\n", moved.x, moved.z, kSteerFrames);
    EXPECT_GT(moved.z, 1.0f) << "the mower did not go up the lawn: moved (" << moved.x << ", " << moved.z << ")";
    EXPECT_GT(moved.z, 3 * std::fabs(moved.x)) << "the second finger steered: moved (" << moved.x << ", " << moved.z << ")";

    // The record carries the fingers; replayed headless it plays the same game.
    const std::string command = std::string("env ASAN_OPTIONS=detect_leaks=0 ") + LAWNCREW_EXE +
                                " --headless --offline --seed 7 --report json --replay " + options.recordFile + " --frames " +
                                std::to_string(stats.Count()) + " --width " + std::to_string(w) + " --height " +
                                std::to_string(h) + " --assets " + LC_TEST_ASSETS + " --data-dir " + (dir / "replay").string() +
                                " 2>" + (dir / "replay.log").string();
    const Platform::Testing::ProgramRun replay = Platform::Testing::RunProgram(command);
    ASSERT_EQ(replay.exitCode, 0) << command;
    const nlohmann::ordered_json replayReport = nlohmann::ordered_json::parse(replay.out, nullptr, false);
    ASSERT_TRUE(replayReport.is_object()) << replay.out;
    EXPECT_EQ(Comparable(replayReport).dump(2), Comparable(windowReport).dump(2));
}

}  // namespace
