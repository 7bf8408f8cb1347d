// The loader's step counter on its own.
#include <gtest/gtest.h>

#include "frame/Loader.h"
#include "frame/support/LogLines.h"
#include "platform/support/EngineFixture.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;

class LoaderTest : public Platform::Testing::EngineFixture {
protected:
    // Member initializers run after the EngineFixture base is constructed, so the engine is
    // already there when the object is created.
    Loader& loader = Platform::SceneObject::Create("Loader").AddComponent<Loader>();
    // Runs `r` on the loader until it ends.
    void RunToEnd(Platform::Routine r) {
        loader.StartRoutine(std::move(r));
        // Two frames cover a routine that waits a single frame, as StartLoading does; a longer one
        // would still be running on return.
        engine.RunFrames(2);
    }
};

TEST_F(LoaderTest, IsLoadingFromConstructionWithNoProgress) {
    EXPECT_TRUE(loader.IsLoading());
    EXPECT_EQ(loader.Progress(), 0.0f);
}

TEST_F(LoaderTest, StepsCountTowardsTheAnnouncedTotal) {
    RunToEnd(loader.StartLoading(5, "ignored", EnumLoadingType::LoadAtInit));
    EXPECT_EQ(loader.Progress(), 0.0f);
    RunToEnd(loader.UpdateLoadingOneStep());
    EXPECT_FLOAT_EQ(loader.Progress(), 0.2f);
    RunToEnd(loader.UpdateLoadingOneStep());
    EXPECT_FLOAT_EQ(loader.Progress(), 0.4f);
    // EndLoading counts as a step too: two steps of five gave 0.4, and this third one gives 3/5 =
    // 0.6, so loading ends without the progress reaching 1.
    loader.EndLoading();
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_FLOAT_EQ(loader.Progress(), 0.6f);
}

TEST_F(LoaderTest, ASecondEndLoadingIsAnErrorAndChangesNothing) {
    RunToEnd(loader.StartLoading(5, {}, EnumLoadingType::LoadAtInit));
    loader.EndLoading();
    const float progress = loader.Progress();
    // No error may exist yet, so the one found below can only come from the second call.
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
    loader.EndLoading();
    EXPECT_TRUE(HasLine(*log.operator->(), "[Loader] EndLoading but not loading...!!", LogSeverity::Error));
    EXPECT_EQ(loader.Progress(), progress);
    EXPECT_FALSE(loader.IsLoading());
}

TEST_F(LoaderTest, StartLoadingWaitsOneFrame) {
    bool after = false;
    // The coroutine reaches its captures through the lambda object, so the lambda stays in a named
    // local that outlives the routine.
    auto wrapper = [&]() -> Platform::Routine {
        co_await loader.StartLoading(5, {}, EnumLoadingType::LoadAtInit);
        after = true;
    };
    loader.StartRoutine(wrapper());
    EXPECT_FALSE(after);
    engine.Step();
    EXPECT_TRUE(after);
}

}  // namespace
}  // namespace Core::Testing
