// The lawn game's curve holder: publication and the origin check, beside the framework's.
#include "game/GameCurveManager.h"

#include <gtest/gtest.h>

#include "input/CurveHolderCheck.h"
#include "input/support/CurveHolderPlacements.h"
#include "input/support/StubGameManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;
using Platform::SceneObject;

// A bare engine is enough here: the holder needs only a scene object and a stub manager, not a
// booted lawn scene.
class GameCurveManagerTest : public Platform::Testing::EngineFixture {};

TEST_F(GameCurveManagerTest, TheHolderPublishesItselfAndWarnsAwayFromTheOrigin) {
    StubGameManager& game = SceneObject::Create("GameManager").AddComponent<StubGameManager>();
    for (const CurveHolderPlacement& c : kCurveHolderPlacements) {
        SCOPED_TRACE(c.name);
        // Without this, an error logged for one placement would still be found when the next is
        // checked.
        log.Sink().Clear();
        SceneObject& holder = SceneObject::Create("GameCurves");
        holder.Tf().SetPosition(c.at);
        auto& custom = holder.AddComponent<CustomGame::CurveManager>();
        custom.Init(game);
        // Holders from earlier rounds are not destroyed within the loop, so this also checks that
        // the newest one takes over the shared instance.
        EXPECT_EQ(CustomGame::CurveManager::instance(), &custom);
        EXPECT_EQ(custom.GameCustom(), &game);
        // Compared with the expected flag both ways: the error must appear for a misplaced holder
        // and stay away for a well placed one.
        EXPECT_EQ(log->Contains("[CurveManager] ERROR position not at Zero, Generated Splines will have an offset!!",
                                LogSeverity::Error),
                  c.error);
    }
}

}  // namespace
}  // namespace Core::Testing
