// The system's life-cycle events, as SDL delivers them to the window, reach the application facts.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/window/SdlWindow.h"

namespace {

using Platform::Application;
using Platform::AppLifecycleEvent;

// Pushes one event at a time and pumps the window after each, so what the listener heard can be
// compared step by step.
TEST(WindowLifecycleTest, SdlLifeCycleEventsReachTheApplication) {
    std::string error;
    auto window = Platform::SdlWindow::Open("Lawn Crew: life-cycle test", 270, 480, Platform::GlApi::Desktop, error);
    if (!window) GTEST_SKIP() << "no window: " << error;
    std::vector<AppLifecycleEvent> heard;
    // The listener writes to `heard` by reference, so it has to be removed before that vector goes
    // away.
    const int token = Application::Current().AddLifecycleListener([&](AppLifecycleEvent e) { heard.push_back(e); });
    const std::pair<Uint32, AppLifecycleEvent> events[] = {
        {SDL_APP_WILLENTERBACKGROUND, AppLifecycleEvent::WillEnterBackground},
        {SDL_APP_DIDENTERBACKGROUND, AppLifecycleEvent::DidEnterBackground},
        {SDL_APP_LOWMEMORY, AppLifecycleEvent::LowMemory},
        {SDL_APP_WILLENTERFOREGROUND, AppLifecycleEvent::WillEnterForeground},
        {SDL_APP_DIDENTERFOREGROUND, AppLifecycleEvent::DidEnterForeground},
        {SDL_APP_TERMINATING, AppLifecycleEvent::Terminating},
    };
    std::vector<AppLifecycleEvent> expected;
    for (const auto& [sdl, ours] : events) {
        SDL_Event e{};
        e.type = sdl;
        ASSERT_TRUE(Platform::SdlWindow::Push(&e)) << SDL_GetError();
        window->PumpEvents();
        expected.push_back(ours);
        // Both lists grow over the loop, so an event that is lost, repeated or out of order shows
        // up at its own step.
        EXPECT_EQ(heard, expected);
        // Checked inside the loop because the foreground events later in the table end this state,
        // as the check after the loop expects.
        if (ours == AppLifecycleEvent::DidEnterBackground) EXPECT_TRUE(Application::Current().isInBackground());
    }
    EXPECT_FALSE(Application::Current().isInBackground());
    // The table holds a single low-memory event, so a count of 1 also rules out double counting.
    EXPECT_EQ(Application::Current().lowMemoryWarnings(), 1);
    Application::Current().RemoveLifecycleListener(token);
    Application::Current().ResetToDefaults();
}

}  // namespace
