// The game contract's contact routing and the collider link's text.
#include <gtest/gtest.h>

#include "frame/ColliderLink.h"
#include "frame/support/CoreSceneFixture.h"
#include "frame/support/LogLines.h"
#include "platform/physics/Collision.h"
#include "ui/CoreUIManager.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;
using Platform::SceneObject;

// Calls the game's routing directly, without a physics world. The members build a small hierarchy,
// Crew with Cutter below it and Blade at the root, before a test calls Build. Their order matters,
// as each one uses the one above it.
class ContactRoutingTest : public CoreSceneFixture {
protected:
    SceneObject& linkRoot = SceneObject::Create("Crew");
    SceneObject& linkObject = SceneObject::Create("Cutter", &linkRoot.Tf());
    ColliderLink& link = linkObject.AddComponent<ColliderLink>();
    SceneObject& other = SceneObject::Create("Blade");

    // Finding the prefix at position 0 means the line starts with it, so this counts the trace
    // lines of every OnFinal phase and no other log output.
    int Traces() const {
        return static_cast<int>(std::count_if(log->entries.begin(), log->entries.end(), [](const Platform::LogEntry& e) {
            return e.line.rfind("[BaseGameManager] OnFinal", 0) == 0;
        }));
    }
};

TEST_F(ContactRoutingTest, AContactBeforeLoadAtStartCountsForNothingAndLogsNothing) {
    options.layerColTriggerInfos = 5;
    Build();
    // Blade sits on the traced layer, so the missing trace comes from the load not having run and
    // not from a layer mismatch.
    other.SetLayer(5);
    EXPECT_FALSE(game->Route(link, &other));
    EXPECT_FALSE(game->OnFinalCollisionEnter(link, Platform::Collision{}));
    EXPECT_EQ(Traces(), 0);
}

TEST_F(ContactRoutingTest, OnlyContactsTouchingTheTraceLayerAreLogged) {
    struct Case {
        int traceLayer;
        int linkLayer;
        int otherLayer;
        bool logged;
    };
    const Case cases[] = {
        {0, 0, 0, false},                     // layer 0 can never be traced
        {-1, 3, 3, false},                    // -1 switches the trace off
        {4, 0, 4, true},                      // only the other object on the layer
        {4, 4, 0, true},   {4, 1, 2, false},  // neither
    };
    // Each case builds a new core and game, while the link and Blade belong to the fixture and
    // carry over, so both layers are set again every time.
    for (const Case& c : cases) {
        options.layerColTriggerInfos = c.traceLayer;
        Build();
        LoadToEnd();
        linkObject.SetLayer(c.linkLayer);
        other.SetLayer(c.otherLayer);
        // The log keeps growing over the cases, so only the difference tells what this contact
        // added.
        const int before = Traces();
        // Tracing does not affect the verdict: the contact counts in the untraced cases too.
        EXPECT_TRUE(game->Route(link, &other));
        EXPECT_EQ(Traces() - before, c.logged ? 1 : 0) << "trace layer " << c.traceLayer;
        // Both managers are removed and a step is run before the next case calls Build, so that
        // two sets do not exist side by side.
        Platform::Destroy(core->Object());
        Platform::Destroy(game->Object());
        engine.Step();
    }
}

TEST_F(ContactRoutingTest, TheTraceLineNamesBothObjectsWithLayersAndPaths) {
    options.layerColTriggerInfos = 4;
    Build();
    LoadToEnd();
    other.SetLayer(4);
    game->Route(link, &other);
    EXPECT_TRUE(HasLine(
        *log.operator->(),
        "[BaseGameManager] OnFinalTriggerEnter \n->ColLinkTrigger_: Cutter (0) at: /Crew/Cutter\n->Other:Blade (4) at: /Blade",
        LogSeverity::Info));
}

// The layer setup is the one that produces a trace line in the test above; only the release flag
// differs. The layer then reads as -1, the value that switches the trace off.
TEST_F(ContactRoutingTest, AReleaseBuildNeverTraces) {
    options.layerColTriggerInfos = 4;
    options.isRelease = true;
    Build();
    LoadToEnd();
    other.SetLayer(4);
    game->Route(link, &other);
    EXPECT_EQ(Traces(), 0);
    EXPECT_EQ(game->LayerToDebug(), -1);
}

TEST_F(ContactRoutingTest, AContactWhileTheStartScreenShowsDoesNotCount) {
    Build([](RecordingGameManager& g, CoreData&) { g.showStartScreen = true; });
    LoadToEnd();
    EXPECT_FALSE(game->Route(link, &other));
    // Clicking play is what lifts the block: the same contact is refused before it and accepted
    // after it.
    core->UIManager->OnClickPlay_TitleScreen();
    EXPECT_TRUE(game->Route(link, &other));
}

TEST_F(ContactRoutingTest, TheBaseTutorialHideUnpauses) {
    Build();
    LoadToEnd();
    core->TogglePause(true, false);
    InfoTutorial tuto;
    // The pause was set by hand, so the hide clears it whether or not this tutorial caused it.
    core->OnTutorialHide(tuto, false);
    EXPECT_FALSE(core->IsPaused);
}

TEST_F(ContactRoutingTest, TheLinkTextNamesItsOwnerOrSaysItHasNone) {
    EXPECT_EQ(link.ToString(), "[ColLink] OWNER NOT SET! me: /Crew/Cutter");
    // Owner is an optional pointer, so the text has to work before it is set. Once set, the owner
    // appears by its object's name, the collider by its full path.
    link.Owner = &linkRoot.AddComponent<TestCameraManager>();
    EXPECT_EQ(link.ToString(), "[ColLink] Owner: Crew (col: /Crew/Cutter)");
}

}  // namespace
}  // namespace Core::Testing
