// The lawn game's tweakables in the real main scene, booted headless: the movers' speeds, the
// crew's capacity and the selling rate each have a row that changes the live field.
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "content/support/OfflineScenes.h"
#include "devtools/TweakableDisplayer.h"
#include "devtools/TweakableManager.h"
#include "devtools/admin/AdminScreenManager.h"
#include "game/AiMain.h"
#include "game/Character.h"
#include "game/UIManager.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/net/Network.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"

namespace Content {
namespace {

// Boots scene 0 with real physics and navigation servers and uses the tweakable rows as a tester
// would. Each row is found by the field name in its label, changed through its buttons or text
// box, and judged by reading the component's own field back. The offline base class is built first
// and destroyed last, so preferences and the network switch outlive the engine, which is local to
// the test.
class TweakablesInGameTest : public Testing::OfflineScenes, public ::testing::Test {
protected:
    Platform::ScopedLogCapture log;
    // Matches the end of the label, starting at the dot before the field name, so a longer name
    // that merely ends in `field` is not taken for it. Gives null when the component has no such
    // row, which the test asserts on before using the result.
    static Core::TweakableDisplayer* RowFor(Core::TweakableManager& m, const Platform::Component& c, const std::string& field) {
        for (Core::TweakableDisplayer* r : m.RowsOf(c))
            if (r->descripion->GetText().ends_with(".<color=#ff00ff>" + field + "</color>")) return r;
        return nullptr;
    }
    static void Apply(Core::TweakableDisplayer& row, const std::string& text) {
        row.inputField->SetText(text);
        row.applyButton->Press();
    }
};

TEST_F(TweakablesInGameTest, ATesterChangesTheSpeedsTheCapacityAndTheSellingRateLive) {
    Platform::Engine engine;
    auto physics = Platform::Physics::Install(engine);
    Platform::NavigationServer navigation(engine);
    RegisterScenes(engine);
    engine.LoadScene(0);
    engine.RunFrames(120);

    Core::TweakableManager* manager = Core::TweakableManager::inst();
    ASSERT_NE(manager, nullptr);
    Platform::SceneObject* list = manager->UIContainer.Get();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->IsActiveInHierarchy());  // the tab is closed

    auto* main = engine.FindFirst<CustomGame::AiMain>();
    auto* crew = engine.FindFirst<CustomGame::Character>();
    auto* hud = engine.FindFirst<CustomGame::UIManager>();
    // The row counts below are exact, so adding or removing a tweakable on one of these three
    // components means updating them.
    ASSERT_TRUE(main && crew && hud);
    EXPECT_EQ(manager->RowsOf(*main).size(), 3u);
    EXPECT_EQ(manager->RowsOf(*crew).size(), 4u);
    EXPECT_EQ(manager->RowsOf(*hud).size(), 3u);

    // The admin screen's tweakables tab opens: the rows show their fields and the live values.
    auto* admin = engine.FindFirst<Admin::AdminScreenManager>(true);
    ASSERT_NE(admin, nullptr);
    admin->ShowAdminWindow();
    admin->ShowTweakableTab();
    EXPECT_TRUE(list->IsActiveInHierarchy());
    engine.Step();
    Core::TweakableDisplayer* speed = RowFor(*manager, *main, "normalSpeed");
    Core::TweakableDisplayer* capacity = RowFor(*manager, *crew, "maxPods");
    Core::TweakableDisplayer* rate = RowFor(*manager, *hud, "sellRateMax");
    ASSERT_TRUE(speed && capacity && rate);
    EXPECT_EQ(speed->currentValue->GetText(), "4");
    EXPECT_EQ(capacity->currentValue->GetText(), std::to_string(crew->maxPods));

    // Two presses of the add button take the shown 4 to 5, and one apply writes that to the field.
    // The field is read straight after the press, the displayed text only after another step.
    speed->addButton->Press();
    speed->addButton->Press();
    speed->applyButton->Press();
    EXPECT_EQ(main->normalSpeed, 5.0f);
    engine.Step();
    EXPECT_EQ(speed->currentValue->GetText(), "5");
    ASSERT_TRUE(main->agent.Get());
    // The agent moves at fullSpeed while the crew is at capacity and at normalSpeed otherwise, so
    // the expected value depends on the crew's state. This runs before the capacity is raised to
    // 200, which could change that answer.
    EXPECT_EQ(main->agent->Speed(), crew->isPodsMax() ? main->fullSpeed : 5.0f);

    Apply(*capacity, "200");
    EXPECT_EQ(crew->maxPods, 200);
    Apply(*rate, "9");
    EXPECT_EQ(hud->sellRateMax, 9.0f);
    // The capture starts with the fixture, so this covers the boot and scene load as well as the
    // edits.
    EXPECT_EQ(log->Count(Platform::LogSeverity::Error), 0);
}

}  // namespace
}  // namespace Content
