// The four-state visibility of a full screen: what is raised, in which order, and the refusals
// before Init.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"
#include "ui/BaseScreen.h"

namespace Core {
namespace {

using States = std::vector<ScreenVisibilityState>;

// The members are initialised before the constructor body runs, so the listener finds both vectors
// ready and is in place before a test calls Init. It therefore also sees a state raised by Init
// itself.
class BaseScreenTest : public Platform::Testing::EngineFixture {
protected:
    BaseScreenTest() {
        screen.ScreenVisibilityChanged.AddListener([this](ScreenVisibilityState s) {
            // Both vectors grow in the same call, so the entries at one index belong to the same
            // event.
            seen.push_back(s);
            activeWhenRaised.push_back(screen.Object().IsActiveSelf());
        });
    }
    BaseScreen& screen = Platform::SceneObject::Create("Screen").AddComponent<BaseScreen>();
    States seen;
    std::vector<bool> activeWhenRaised;
};

TEST_F(BaseScreenTest, DisplayOrHideBeforeInitFailsWithItsMessage) {
    const std::vector<std::pair<std::function<void()>, std::string>> calls = {
        {[&] { screen.DisplayScreen(); }, "Init screen before calling DisplayScreen()"},
        {[&] { screen.HideScreen(); }, "Init screen before calling HideScreen()"},
    };
    for (const auto& [call, message] : calls) {
        // A hand-written try block, because the text is compared as well as the type. A call that
        // returns normally is reported by ADD_FAILURE, and the loop still goes on to the next one.
        try {
            call();
            ADD_FAILURE() << message << ": no failure";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
    // A refused call must raise nothing, not even the first of its two states.
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(screen.Object().IsActiveSelf());  // untouched
}

TEST_F(BaseScreenTest, InitHidesAndEachCallRaisesItsTwoStatesOnceInOrder) {
    screen.Init();
    EXPECT_FALSE(screen.Object().IsActiveSelf());
    EXPECT_EQ(screen.GetVisibilityState(), ScreenVisibilityState::Hidden);
    // Init switches the object off without raising Hiding or Hidden.
    EXPECT_TRUE(seen.empty());

    screen.HideScreen();  // hidden already
    screen.DisplayScreen();
    screen.DisplayScreen();  // displayed already
    EXPECT_EQ(screen.GetVisibilityState(), ScreenVisibilityState::Displayed);
    EXPECT_TRUE(screen.Object().IsActiveSelf());
    screen.HideScreen();
    screen.HideScreen();
    EXPECT_EQ(screen.GetVisibilityState(), ScreenVisibilityState::Hidden);
    EXPECT_FALSE(screen.Object().IsActiveSelf());
    // Of the five calls after Init two change the state, and each of these raises two states,
    // which gives four entries; the repeated calls add none.
    EXPECT_EQ(seen, (States{ScreenVisibilityState::Displaying, ScreenVisibilityState::Displayed, ScreenVisibilityState::Hiding,
                            ScreenVisibilityState::Hidden}));
    // The object is switched before the listeners hear of it.
    EXPECT_EQ(activeWhenRaised, (std::vector<bool>{true, true, false, false}));
}

}  // namespace
}  // namespace Core
