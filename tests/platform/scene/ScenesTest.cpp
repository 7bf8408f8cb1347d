/*
 * Checks how scenes are loaded, unloaded and replaced. A scene is registered as an index, a name
 * and a builder function, and the tests recognise a built scene by the root object its builder
 * created. Background requests return an operation whose progress, completion and failure change
 * as the engine is stepped, so the number of steps between request and check matters.
 */
#include "platform/support/EngineFixture.h"

#include "platform/routine/Routine.h"

#include <stdexcept>

namespace Platform::Testing {
namespace {

class SceneLoads : public EngineFixture {
protected:
    void SetUp() override {
        Scenes::Register(0, "Loader", [](Scene&) { SceneObject::Create("LoadingScreen"); });
        Scenes::Register(1, "Main", [](Scene&) { SceneObject::Create("Game"); });
    }
};

TEST_F(SceneLoads, AdditiveLoadReportsProgressThenUnloadRemovesOnlyThatScene) {
    Scenes::Load(0);
    auto load = Scenes::LoadInBackground(1, true);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(load->Progress(), 0.0f);
    engine.Step();
    EXPECT_FALSE(load->IsDone());
    // The additive load spans two frames: progress lies above 0 after the first and reaches 1 with
    // the second.
    EXPECT_GT(load->Progress(), 0.0f);
    engine.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(Scenes::LoadedCount(), 2u);
    ASSERT_NE(Scenes::Find("Main"), nullptr);
    EXPECT_NE(Scenes::Find("Main")->FindRoot("Game"), nullptr);
    EXPECT_EQ(Scenes::Active()->Name(), "Loader");

    auto unload = Scenes::UnloadInBackground("Loader");
    engine.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(Scenes::LoadedCount(), 1u);
    // The additive load left Loader active; only its unloading passes that role on to Main.
    EXPECT_EQ(Scenes::Active()->Name(), "Main");
    EXPECT_EQ(Scenes::Find("Loader"), nullptr);
}

// A builder that throws leaves what it built and an error line, and the engine counts the failure
// so that the run does not end as a success.
TEST_F(SceneLoads, ABuilderThatThrowsIsCountedAsAFailedBuild) {
    Scenes::Register(2, "Broken", [](Scene&) {
        SceneObject::Create("Half");
        throw std::out_of_range("a table");
    });
    Scenes::Load(0);
    EXPECT_EQ(engine.FailedSceneBuilds(), 0);
    Scenes::Load(2);
    engine.Step();
    EXPECT_EQ(engine.FailedSceneBuilds(), 1);
    ASSERT_NE(Scenes::Find("Broken"), nullptr);
    EXPECT_NE(Scenes::Find("Broken")->FindRoot("Half"), nullptr);
    EXPECT_TRUE(log->Contains("building scene Broken", LogSeverity::Error));
}

TEST_F(SceneLoads, LoadAloneReplacesScenesButKeepsObjectsKeptAcrossLoads) {
    Scenes::Load(1);
    SceneObject& keep = SceneObject::Create("Options");
    keep.KeepAcrossLoads();
    Ref<SceneObject> kept(keep);
    // Main is looked up and dereferenced with no step since Load(1), so this first load must
    // already have run its builder.
    Ref<SceneObject> game(Scenes::Find("Main")->FindRoot("Game"));
    engine.Step();
    Scenes::Load(0);
    engine.Step();  // the load happens at the end of the frame in which it was asked
    EXPECT_FALSE(game);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scenes::LoadedCount(), 1u);
    EXPECT_EQ(Scenes::Active()->Name(), "Loader");
}

TEST_F(SceneLoads, UnknownSceneIsAnErrorNotACrash) {
    // The caller still gets an operation for an unregistered index. It ends as both done and
    // failed, so code that waits on IsDone does not wait forever.
    auto op = Scenes::LoadInBackground(7, true);
    engine.RunFrames(2);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    EXPECT_TRUE(log->Contains("[Scenes] no scene is registered with index 7", LogSeverity::Error));
}

}  // namespace
}  // namespace Platform::Testing
