// The framework's curve holder: publication, the origin check, and the shapes of its curves.
#include "input/CurveManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "input/CurveHolderCheck.h"
#include "input/support/CurveHolderPlacements.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;
using Platform::SceneObject;

class CurveManagerTest : public Platform::Testing::EngineFixture {};

TEST_F(CurveManagerTest, TheHolderPublishesItselfAndWarnsAwayFromTheOrigin) {
    // The holders of earlier rows are not destroyed, so the second row also shows that the latest
    // Init takes over the published instance.
    for (const CurveHolderPlacement& c : kCurveHolderPlacements) {
        SCOPED_TRACE(c.name);
        // Contains looks through what the sink still holds, so an error left by one row could
        // spoil a later quiet one.
        log.Sink().Clear();
        SceneObject& core = SceneObject::Create("CurveManager");
        // Placed before the component is added, so the origin check sees the final position.
        core.Tf().SetPosition(c.at);
        auto& framework = core.AddComponent<CurveManager>();
        framework.Init();
        EXPECT_EQ(CurveManager::instance(), &framework);
        EXPECT_EQ(log->Contains(kMsgCurveHolderNotAtZero, LogSeverity::Error), c.error);
    }
    EXPECT_STREQ(kMsgCurveHolderNotAtZero, "[CurveManager] ERROR position not at Zero, Generated Splines will have an offset!!");
}

TEST_F(CurveManagerTest, ADestroyedHolderIsNoLongerPublished) {
    SceneObject& o = SceneObject::Create("CurveManager");
    o.AddComponent<CurveManager>().Init();
    Platform::Destroy(o);
    // Publication is looked at after one more frame, not straight after the Destroy call.
    engine.Step();
    EXPECT_EQ(CurveManager::instance(), nullptr);
}

// Samples 0..1 (or 0..end) and checks a property between neighbours.
bool Everywhere(const Platform::FloatCurve& c, const std::function<bool(float, float)>& ok, float end = 1) {
    float prev = c.Evaluate(0);
    // 200 steps give a spacing of 0.005 when end is 1. A dip that falls between two samples goes
    // unnoticed.
    for (int i = 1; i <= 200; ++i) {
        const float v = c.Evaluate(end * static_cast<float>(i) / 200);
        if (!ok(prev, v)) return false;
        prev = v;
    }
    return true;
}

TEST_F(CurveManagerTest, FrameworkCurvesHaveTheirShapes) {
    const CurveManager& m = SceneObject::Create("CurveManager").AddComponent<CurveManager>();
    // Equal neighbours pass too, so flat stretches are allowed.
    auto rising = [](float a, float b) { return b >= a; };
    auto falling = [](float a, float b) { return b <= a; };

    EXPECT_FLOAT_EQ(m.curveVolumeSliderToDB.Evaluate(0), -80);
    EXPECT_FLOAT_EQ(m.curveVolumeSliderToDB.Evaluate(1), 0);
    // 20·log10(0.5) is about -6.02 dB and 20·log10(0.25) about -12.04 dB, the latter with a looser
    // tolerance. The logarithm has no finite value at 0, hence the fixed -80 there.
    EXPECT_NEAR(m.curveVolumeSliderToDB.Evaluate(0.5f), 20 * std::log10(0.5f), 0.01f);
    EXPECT_NEAR(m.curveVolumeSliderToDB.Evaluate(0.25f), 20 * std::log10(0.25f), 0.5f);
    EXPECT_TRUE(Everywhere(m.curveVolumeSliderToDB, rising));

    // The shake wiggles around 0, within ±1, and dies out.
    EXPECT_FLOAT_EQ(m.curveShakeCam.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(m.curveShakeCam.Evaluate(1), 0);
    EXPECT_TRUE(Everywhere(m.curveShakeCam, [](float, float v) { return std::fabs(v) <= 1.0001f; }));
    int signChanges = 0;
    // Used only to visit the pairs: the callback returns true so that the walk does not stop
    // early, and the result is dropped.
    Everywhere(m.curveShakeCam, [&](float a, float b) {
        // A sample of exactly 0 between a positive and a negative one counts as no change, so the
        // count can only come out too low.
        signChanges += (a > 0 && b < 0) || (a < 0 && b > 0);
        return true;
    });
    EXPECT_GE(signChanges, 5);
    EXPECT_GT(std::fabs(m.curveShakeCam.Evaluate(0.0625f)), std::fabs(m.curveShakeCam.Evaluate(0.8125f)));

    EXPECT_GT(m.progressiveShakeCam.LastKeyTime(), 0);
    // This curve need not end at 1, so it is sampled up to its own last key.
    EXPECT_TRUE(Everywhere(m.progressiveShakeCam, rising, m.progressiveShakeCam.LastKeyTime()));

    for (const Platform::FloatCurve* up :
         {&m.curveEaseInBasic, &m.curveEaseInQuad, &m.curveEaseInLinear, &m.modifiableValueCatchUp}) {
        EXPECT_FLOAT_EQ(up->Evaluate(0), 0);
        EXPECT_FLOAT_EQ(up->Evaluate(1), 1);
        EXPECT_TRUE(Everywhere(*up, rising));
    }
    EXPECT_FLOAT_EQ(m.curveEaseInQuad.Evaluate(0.5f), 0.25f);
    for (const Platform::FloatCurve* down : {&m.curveEaseOutBasic, &m.curveEaseOutLinear}) {
        EXPECT_FLOAT_EQ(down->Evaluate(0), 1);
        EXPECT_FLOAT_EQ(down->Evaluate(1), 0);
        EXPECT_TRUE(Everywhere(*down, falling));
    }
    EXPECT_FLOAT_EQ(m.curveGaussLoop.Evaluate(0.5f), 1);
    // Equal ends let the curve repeat without a jump.
    EXPECT_FLOAT_EQ(m.curveGaussLoop.Evaluate(0), m.curveGaussLoop.Evaluate(1));
    EXPECT_FLOAT_EQ(m.curveSizeModifiableValue.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(m.notificationY.Evaluate(1), 1);
}

}  // namespace
}  // namespace Core::Testing
