// The float-parameter animator: what each driven property does with a value, and how forward,
// backward, looped, offset, auto-started and camera-driven plays move it frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/math/Quat.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "presentation/GenericFloatParamModifier.h"

namespace Core {
namespace {

using Mode = GenericFloatParamModifier::ValueToModify;
using State = GenericFloatParamModifier::ParamAnimState;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Platform::Vec3;

// Wide enough for float rounding in the curve and rotation arithmetic, yet far below the
// whole-unit steps between frames that the plays are checked against.
constexpr float kTol = 1e-4f;

// The cast to VirtualClock is unchecked, so the engine fixture must run on that clock. A quarter
// is exact in binary: four frames add up to exactly 1, which lets the tests tell reaching the end
// of a play from passing it.
class ParamModifierTest : public Platform::Testing::EngineFixture {
protected:
    // Frames of a quarter second: a play of one second takes four.
    ParamModifierTest() { static_cast<Platform::VirtualClock&>(engine.GetClock()).SetFrameStep(0.25); }

    // A modifier on a fresh object from 2 to 6 over one second along a straight line.
    GenericFloatParamModifier& Make(Mode mode, const std::function<void(SceneObject&)>& extras = {}) {
        // The extras run before the modifier is added, so the components a mode drives are already
        // on the object. No frame is stepped here, so a caller can still set loop, offset, curve
        // or auto-play and have the component's first frame see them.
        SceneObject& o = SceneObject::Create("Animated");
        if (extras) extras(o);
        auto& m = o.AddComponent<GenericFloatParamModifier>();
        m.valueToModify = mode;
        m.minValue = 2;
        m.maxValue = 6;
        return m;
    }
    // Runs the component's first frame without starting anything.
    void Settle() { engine.Step(); }
};

// ---- What a value does, mode by mode ---------------------------------------------------------

struct ModeCase {
    const char* name;
    Mode mode;
    // An empty function here or in before means there is nothing to do; both are tested before
    // being called.
    std::function<void(SceneObject&)> extras;  // what the object carries besides the modifier
    std::function<void(SceneObject&)> before;  // state the object starts in
    // Called without a test for emptiness, so every row needs one.
    std::function<void(SceneObject&)> check;   // after writing 0.4 twice
};

void ExpectVec(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, kTol);
    EXPECT_NEAR(a.y, b.y, kTol);
    EXPECT_NEAR(a.z, b.z, kTol);
}

// The Euler angles of a rotation compared through the rotation they make (angles are not unique).
void ExpectRotation(SceneObject& o, Vec3 euler) {
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1 instead of the components with each other.
    const Platform::Quat want = Platform::Quat::Euler(euler);
    const Platform::Quat got = o.Tf().Rotation();
    EXPECT_NEAR(std::abs(Platform::Quat::Dot(want, got)), 1.0f, kTol) << "euler " << euler.x << "," << euler.y << "," << euler.z;
}

// Runs while gtest registers the suite, outside any fixture, and once more in EveryModeHasACase.
// Scene objects are therefore touched only inside the lambdas, which run during a test when an
// engine exists; what they need from here they capture by value.
std::vector<ModeCase> ModeCases() {
    // Every axis gets a different value, so a mode that writes the wrong axis, or disturbs one it
    // should keep, shows up in the check.
    auto placed = [](SceneObject& o) {
        o.Tf().SetPosition({1, 2, 3});
        o.Tf().SetEulerAngles({10, 20, 30});
        o.Tf().SetLocalScale({3, 4, 5});
    };
    // The material every renderer of the tint case starts with.
    auto shared = Platform::Material::Create(Platform::Material::kParticle);
    // Used as extras and not as before, because these two modes count from the place the rectangle
    // has on the component's first frame.
    auto rect = [](SceneObject& o) {
        auto& r = o.AddComponent<Platform::UiRect>();
        r.SetAnchoredPosition({10, 20});
    };
    return {
        {"RectTransformRotZ",
         Mode::RectTransformRotZ,
         {},
         placed,
         [](SceneObject& o) {
             // Only the z angle is replaced; x and y keep the 10 and 20 they were placed with.
             ExpectRotation(o, {10, 20, 0.4f});
         }},
        {"PositionY",
         Mode::PositionY,
         {},
         placed,
         [](SceneObject& o) {
             ExpectVec(o.Tf().Position(), {1, 0.4f, 3});
         }},
        {"PositionX",
         Mode::PositionX,
         {},
         placed,
         [](SceneObject& o) {
             ExpectVec(o.Tf().Position(), {0.4f, 2, 3});
         }},
        {"PositionZ",
         Mode::PositionZ,
         {},
         placed,
         [](SceneObject& o) {
             ExpectVec(o.Tf().Position(), {1, 2, 0.4f});
         }},
        {"RtsfmLocalX",
         Mode::RtsfmLocalX,
         rect,
         {},
         [](SceneObject& o) {
             const Vec2 p = o.Get<Platform::UiRect>()->AnchoredPosition();
             // The base is 10, so both writes give 10 + 0.4; adding to the current place each time
             // would give 10.8.
             EXPECT_NEAR(p.x, 10.4f, kTol);  // from the first frame's place, not added up
             EXPECT_NEAR(p.y, 20, kTol);
         }},
        {"RtsfmLocalY",
         Mode::RtsfmLocalY,
         rect,
         {},
         [](SceneObject& o) {
             const Vec2 p = o.Get<Platform::UiRect>()->AnchoredPosition();
             EXPECT_NEAR(p.x, 10, kTol);
             EXPECT_NEAR(p.y, 20.4f, kTol);
         }},
        {"RectTransformRotY",
         Mode::RectTransformRotY,
         {},
         placed,
         [](SceneObject& o) {
             ExpectRotation(o, {10, 0.4f, 30});
         }},
        {"RectTransformRotX",
         Mode::RectTransformRotX,
         {},
         placed,
         [](SceneObject& o) {
             ExpectRotation(o, {0.4f, 20, 30});
         }},
        {"ScaleUniform",
         Mode::ScaleUniform,
         {},
         placed,
         [](SceneObject& o) {
             ExpectVec(o.Tf().LocalScale(), {0.4f, 0.4f, 0.4f});
         }},
        {"LightIntensity",
         Mode::LightIntensity,
         [](SceneObject& o) { o.AddComponent<Platform::Light>().intensity = 3; },
         {},
         [](SceneObject& o) { EXPECT_NEAR(o.Get<Platform::Light>()->intensity, 0.4f, kTol); }},
        {"TintColorAlpha",
         Mode::TintColorAlpha,
         [shared](SceneObject& o) {
             // The colour is set when the case runs, so the shared alpha starts at 1 and the last
             // check can tell that it stayed there.
             shared->SetColor(GenericFloatParamModifier::kTintColor, {0.2f, 0.4f, 0.6f, 1});
             o.AddComponent<Platform::MeshRenderer>(nullptr, shared);
         },
         {},
         [shared](SceneObject& o) {
             auto* mr = o.Get<Platform::MeshRenderer>();
             // The two writes must already have given the renderer its own copy; a failed assert
             // leaves this lambda before the copy is read.
             ASSERT_TRUE(mr->HasMaterialInstance());
             EXPECT_EQ(mr->MaterialInstance().GetColor(GenericFloatParamModifier::kTintColor), (Color{0.2f, 0.4f, 0.6f, 0.4f}));
             // Only this renderer's copy fades.
             EXPECT_EQ(shared->GetColor(GenericFloatParamModifier::kTintColor), (Color{0.2f, 0.4f, 0.6f, 1}));
         }},
        {"GraphicColorAlpha", Mode::GraphicColorAlpha,
         [](SceneObject& o) {
             o.AddComponent<Platform::Image>().SetColor({0.1f, 0.2f, 0.3f, 1});
         },
         // The colour as it is when written, not as it was on the first frame.
         [](SceneObject& o) {
             // Changed after the first frame: had the modifier remembered the colour from then,
             // the check would find 0.1, 0.2, 0.3 instead.
             o.Get<Platform::Image>()->SetColor({0.7f, 0.8f, 0.9f, 1});
         },
         [](SceneObject& o) {
             EXPECT_EQ(o.Get<Platform::Image>()->GetColor(), (Color{0.7f, 0.8f, 0.9f, 0.4f}));
         }},
        {"RotLocalY",
         Mode::RotLocalY,
         {},
         [](SceneObject& o) {
             o.Tf().SetEulerAngles({0, 5, 0});
         },
         // Added on every write: 5 + 0.4 + 0.4.
         [](SceneObject& o) {
             ExpectRotation(o, {0, 5.8f, 0});
         }},
    };
}

class ModeTest : public ParamModifierTest, public ::testing::WithParamInterface<ModeCase> {};

// One body for all modes: build the object, let the first frame pass, put the object in its
// starting state, write, check.
TEST_P(ModeTest, WritingAValueSetsItsProperty) {
    const ModeCase& c = GetParam();
    GenericFloatParamModifier& m = Make(c.mode, c.extras);
    // The first frame comes before the starting state is applied, so anything remembered on that
    // frame is from the extras, and anything read at write time is from before.
    Settle();
    if (c.before) c.before(m.Object());
    // Written twice to tell a replacing mode from an adding one: a replaced value stays 0.4, while
    // RotLocalY goes from 5 to 5.8.
    m.SetValue(0.4f);
    m.SetValue(0.4f);
    c.check(m.Object());
    EXPECT_EQ(log->Count(Platform::LogSeverity::Warning), 0);
}

// Row names become test names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllThirteen, ModeTest, ::testing::ValuesIn(ModeCases()),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// A mode added to the enum without a row in ModeCases makes the two counts differ and fails here.
TEST_F(ParamModifierTest, EveryModeHasACase) {
    // 13 driven properties beside None.
    EXPECT_EQ(ModeCases().size(), static_cast<size_t>(EnumCount<Mode>() - 1));
}

TEST_F(ParamModifierTest, NoneAndUnknownModesWarnWithTheirName) {
    GenericFloatParamModifier& m = Make(Mode::None);
    Settle();
    m.Tf().SetPosition({1, 2, 3});
    m.SetValue(5);
    // The cast makes a value that has no enumerator, so the warning has to fall back on the
    // number.
    m.valueToModify = static_cast<Mode>(42);
    m.SetValue(5);
    // One warning for each write. The count is asserted, so the texts are only looked for when
    // both are there.
    ASSERT_EQ(log->Count(Platform::LogSeverity::Warning), 2);
    EXPECT_TRUE(log->Contains("[GenericFloatParamModifier] valueToModify: None not supported", Platform::LogSeverity::Warning));
    EXPECT_TRUE(log->Contains("[GenericFloatParamModifier] valueToModify: 42 not supported", Platform::LogSeverity::Warning));
    ExpectVec(m.Tf().Position(), {1, 2, 3});
}

TEST_F(ParamModifierTest, AnObjectWithoutTheDrivenComponentIsLeftAlone) {
    // These are the modes that need a component besides the transform; Make gets no extras, so
    // that component is absent on each object.
    for (Mode mode :
         {Mode::RtsfmLocalX, Mode::RtsfmLocalY, Mode::LightIntensity, Mode::TintColorAlpha, Mode::GraphicColorAlpha}) {
        GenericFloatParamModifier& m = Make(mode);
        Settle();
        // Both ways of writing are tried, a direct call and a running play. Unlike an unsupported
        // mode, an absent component is passed over without a warning.
        m.SetValue(0.5f);
        m.Play();
        engine.RunFrames(2);
        ExpectVec(m.Tf().Position(), {0, 0, 0});
    }
    EXPECT_EQ(log->Count(Platform::LogSeverity::Warning), 0);
    EXPECT_EQ(log->Count(Platform::LogSeverity::Error), 0);
}

// ---- Plays ---------------------------------------------------------------------------------

// PositionY after each of `frames` frames.
std::vector<float> Track(Platform::Engine& engine, GenericFloatParamModifier& m, int frames) {
    std::vector<float> ys;
    for (int i = 0; i < frames; ++i) {
        // The step comes before the read, so the first entry belongs to the first frame after the
        // play began; the value Play itself applies is not in the list.
        engine.Step();
        ys.push_back(m.Tf().Position().y);
    }
    return ys;
}

void ExpectTrack(const std::vector<float>& got, const std::vector<float>& want) {
    // Asserted, not expected: with differing sizes the loop would index past the end of got. The
    // assert leaves only this function, and the calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], kTol) << "frame " << i + 1;
}

// One play from 2 to 6 over a second, in frames of a quarter second. The length of track decides
// how many frames run, and its last entry is also the final height, so it must not be empty.
struct PlayCase {
    const char* name;
    bool backward;
    bool loop;
    float offset;
    float start;               // applied at once by the play
    std::vector<float> track;  // after each frame
    State end;
    // What timeSinceStartAnim reads after the last frame: 1.25 for a play that ended by passing
    // its length, the wrapped time for a loop.
    float elapsedEnd;
};

class PlayTest : public ParamModifierTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayTest, MovesAlongTheCurveFrameByFrame) {
    const PlayCase& c = GetParam();
    GenericFloatParamModifier& m = Make(Mode::PositionY);
    m.isLoop = c.loop;
    m.timeOffset = c.offset;
    // Loop and offset are set before this first frame, and autoPlayOnStart is left alone, so
    // nothing moves until the explicit call below.
    Settle();
    // A height of 0 lies outside the range of 2 to 6, so the check after the play starts proves
    // that the call wrote at once. The 7 and 8 show that x and z are kept.
    m.Tf().SetPosition({7, 0, 8});
    c.backward ? m.PlayBackward() : m.Play();
    EXPECT_NEAR(m.Tf().Position().y, c.start, kTol);
    ExpectTrack(Track(engine, m, static_cast<int>(c.track.size())), c.track);
    EXPECT_EQ(m.currentState, c.end);
    EXPECT_NEAR(m.timeSinceStartAnim, c.elapsedEnd, kTol);
    ExpectVec(m.Tf().Position(), {7, c.track.back(), 8});
    if (c.end == State::None) {
        // A finished play no longer writes.
        m.Tf().SetPosition({0, 0, 0});
        engine.RunFrames(3);
        ExpectVec(m.Tf().Position(), {0, 0, 0});
    }
}

// Forward the value is 2 + 4 × progress, backward 6 − 4 × progress: a first frame at 0.25 gives 3
// and 5. A progress of exactly 1 neither ends nor wraps a play; the frame after it does. An offset
// of 0.5 does not change the value applied at the start, but makes the first frame 0.75, hence 5.
INSTANTIATE_TEST_SUITE_P(TimeDriven, PlayTest,
                         ::testing::Values(
                             // 2 → 6 in four frames; the fifth passes the end, writes the maximum and stops.
                             PlayCase{"Forward", false, false, 0, 2, {3, 4, 5, 6, 6}, State::None, 1.25f},
                             PlayCase{"Backward", true, false, 0, 6, {5, 4, 3, 2, 2}, State::None, 1.25f},
                             // Starts half-way in.
                             PlayCase{"ForwardFromAnOffset", false, false, 0.5f, 2, {5, 6, 6}, State::None, 1.25f},
                             // The offset is for forward plays only.
                             PlayCase{"BackwardIgnoresTheOffset", true, false, 0.5f, 6, {5, 4, 3, 2, 2}, State::None, 1.25f},
                             // Reaches 1, then wraps once to progress 0.25 and goes round again, never ending.
                             PlayCase{"LoopWraps", false, true, 0, 2, {3, 4, 5, 6, 3, 4, 5, 6, 3}, State::PlayForward, 0.25f},
                             PlayCase{"LoopBackwardWraps", true, true, 0, 6, {5, 4, 3, 2, 5, 4}, State::PlayBackward, 0.5f}),
                         [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

TEST_F(ParamModifierTest, ALoopWrapsByOneLengthOnlyEvenAfterALongFrame) {
    GenericFloatParamModifier& m = Make(Mode::PositionY);
    m.isLoop = true;
    // Set so far in that one wrap is not enough: 2.5 + 0.25 = 2.75, less one length is 1.75, still
    // past the end.
    m.timeOffset = 2.5f;  // two and a half lengths in: one wrap leaves 1.5 + the frame
    Settle();
    m.Play();
    engine.Step();
    EXPECT_NEAR(m.timeSinceStartAnim, 1.75f, kTol);
    EXPECT_NEAR(m.factorAnim, 1.75f, kTol);
    // Past the end even after the wrap: the maximum, and the play ends.
    EXPECT_NEAR(m.Tf().Position().y, 6, kTol);
    // Even a looping play stops when its time is still beyond the length after the wrap.
    EXPECT_EQ(m.currentState, State::None);
}

TEST_F(ParamModifierTest, PlayTwiceDoesNotRestartButSwitchingDirectionDoes) {
    GenericFloatParamModifier& m = Make(Mode::PositionY);
    Settle();
    m.Play();
    engine.RunFrames(2);
    // Same direction as the running play, so the call changes nothing: time stays at 0.5 and the
    // height at 2 + 4 × 0.5 = 4.
    m.Play();
    EXPECT_NEAR(m.timeSinceStartAnim, 0.5f, kTol);
    EXPECT_NEAR(m.Tf().Position().y, 4, kTol);
    engine.Step();
    EXPECT_NEAR(m.Tf().Position().y, 5, kTol);

    // A change of direction starts over: time returns to 0 and the backward start value, the
    // maximum, is written at once. The height jumps from 5 to 6.
    m.PlayBackward();
    EXPECT_NEAR(m.Tf().Position().y, 6, kTol);
    EXPECT_NEAR(m.timeSinceStartAnim, 0, kTol);
    engine.Step();
    // Repeating the backward call is ignored too; a restart would put the time back to 0 and the
    // height to 6.
    m.PlayBackward();
    EXPECT_NEAR(m.timeSinceStartAnim, 0.25f, kTol);
    EXPECT_NEAR(m.Tf().Position().y, 5, kTol);

    // Switching back restarts in the same way, now from the minimum.
    m.Play();
    EXPECT_EQ(m.currentState, State::PlayForward);
    EXPECT_NEAR(m.Tf().Position().y, 2, kTol);
    EXPECT_NEAR(m.timeSinceStartAnim, 0, kTol);
}

TEST_F(ParamModifierTest, AutoPlayStartsOnTheFirstFrameOnlyWhenAsked) {
    GenericFloatParamModifier& idle = Make(Mode::PositionY);
    // A height of 9 is outside the range of 2 to 6, so any write by the idle modifier would show.
    idle.Tf().SetPosition({0, 9, 0});
    GenericFloatParamModifier& auto_ = Make(Mode::PositionY);
    auto_.autoPlayOnStart = true;
    auto_.currentState = State::PlayBackward;  // whatever the scene held, the first frame starts from None
    engine.Step();
    EXPECT_EQ(idle.currentState, State::None);
    EXPECT_NEAR(idle.Tf().Position().y, 9, kTol);
    EXPECT_EQ(auto_.currentState, State::PlayForward);
    // Started and advanced by the same first frame.
    EXPECT_NEAR(auto_.Tf().Position().y, 3, kTol);
    // With the first frame that makes five, a time of 1.25, so the automatic play ends as an
    // explicit one does.
    engine.RunFrames(4);
    EXPECT_EQ(auto_.currentState, State::None);
    EXPECT_NEAR(idle.Tf().Position().y, 9, kTol);
}

TEST_F(ParamModifierTest, TheCurveShapesTheMoveAndIsClampedToTheRange) {
    GenericFloatParamModifier& m = Make(Mode::PositionY);
    // From −1 to 2: below 0 gives the minimum, above 1 the maximum.
    m.curveToUse = Platform::FloatCurve::Linear(0, -1, 1, 2);
    Settle();
    m.Play();
    EXPECT_NEAR(m.Tf().Position().y, 2, kTol);
    // The line gives −0.25, 0.5, 1.25 and 2 at the four quarters; limited to 0..1 that is 0, 0.5,
    // 1 and 1, so 2, 4, 6 and 6.
    ExpectTrack(Track(engine, m, 4), {2, 4, 6, 6});
}

TEST_F(ParamModifierTest, ATimeScaleOfZeroHoldsThePlay) {
    GenericFloatParamModifier& m = Make(Mode::PositionY);
    Settle();
    m.Play();
    engine.Step();
    Platform::Time::SetScale(0);
    // Frames still run but each adds no time, so the play neither advances nor ends.
    engine.RunFrames(10);
    EXPECT_NEAR(m.timeSinceStartAnim, 0.25f, kTol);
    EXPECT_NEAR(m.Tf().Position().y, 3, kTol);
    EXPECT_EQ(m.currentState, State::PlayForward);
    Platform::Time::SetScale(1);
    // It goes on from 0.25 as if the pause had not happened: 0.5, 0.75, 1, then the frame that
    // passes the end.
    ExpectTrack(Track(engine, m, 4), {4, 5, 6, 6});
}

TEST_F(ParamModifierTest, APlayOfNoLengthEndsAtOnceOnItsLastValue) {
    for (bool backward : {false, true}) {
        GenericFloatParamModifier& m = Make(Mode::PositionY);
        // A length of 0 leaves no progress to compute, as time over length would divide by zero.
        m.timeTotal = 0;
        Settle();
        Platform::Time::SetScale(0);  // even with no time passing: no division by zero
        backward ? m.PlayBackward() : m.Play();
        engine.Step();
        // One frame is enough to finish, although that frame adds no time.
        EXPECT_EQ(m.currentState, State::None);
        // The last value depends on the direction: the minimum for a backward play, the maximum
        // for a forward one.
        EXPECT_NEAR(m.Tf().Position().y, backward ? 2 : 6, kTol);
        // Restored for the second pass, whose object settles in a frame of normal length.
        Platform::Time::SetScale(1);
    }
}

// ---- The additive local-Y rotation ------------------------------------------------------------

TEST_F(ParamModifierTest, RotLocalYTurnsByTheSumOfEveryAppliedValue) {
    GenericFloatParamModifier& m = Make(Mode::RotLocalY);
    // A minimum of 0 makes the value applied by Play add no turn, so the sum is made by the frames
    // alone.
    m.minValue = 0;
    m.maxValue = 10;
    Settle();
    // Tilted: the turn is about the object's own up, which it keeps.
    m.Tf().SetEulerAngles({90, 0, 0});
    // Taken after the tilt and before the play, to show that turning about this axis leaves it
    // where it was.
    const Vec3 up = m.Tf().Up();
    m.Play();
    // Five frames finish the play; the sixth shows that nothing more is added afterwards.
    engine.RunFrames(6);
    EXPECT_EQ(m.currentState, State::None);
    // Play 0, frames 2.5, 5, 7.5, 10, then the end frame's 10 and the final 10: 45 degrees.
    const Platform::Quat want = Platform::Quat::Euler(90, 0, 0) * Platform::Quat::Euler(0, 45, 0);
    // The 45-degree turn is multiplied on the right, which makes it a turn about the object's own
    // axis; on the left it would be about the world's. The end frame's double write shows only in
    // this mode, since writing the same value twice changes nothing in the others.
    EXPECT_NEAR(std::abs(Platform::Quat::Dot(want, m.Tf().Rotation())), 1.0f, kTol);
    ExpectVec(m.Tf().Up(), up);
}

// ---- Camera-driven plays --------------------------------------------------------------------

class CameraDriven : public ParamModifierTest {
protected:
    // The tag is what marks this camera as the main one for a modifier that follows the camera.
    static Platform::Camera& MainCamera() {
        SceneObject& o = SceneObject::Create("Main Camera");
        o.SetTag(Platform::Camera::kMainCameraTag);
        return o.AddComponent<Platform::Camera>();
    }
    // Built after the base fixture, so the engine is there when the camera object is created.
    Platform::Camera& cam = MainCamera();
    // The pitch of 20 degrees stays fixed, so a modifier reading the wrong angle would give the
    // wrong progress.
    void Yaw(float deg) { cam.Tf().SetEulerAngles({20, deg, 0}); }
};

TEST_F(CameraDriven, FollowsTheCameraYawAndNeverEnds) {
    GenericFloatParamModifier& m = Make(Mode::PositionY);
    m.animWith = GenericFloatParamModifier::EnumAnimFloat::CameraAngleY;
    m.isLoop = true;  // the loop is about time; the yaw ignores it
    Settle();
    Yaw(90);
    m.Play();
    engine.Step();
    // Progress is the yaw over a full turn: 90 / 360 = 0.25, so the height is 2 + 4 × 0.25 = 3.
    EXPECT_NEAR(m.factorAnim, 0.25f, kTol);
    EXPECT_NEAR(m.Tf().Position().y, 3, kTol);
    Yaw(270);
    engine.RunFrames(20);  // far past the play's length
    // 270 / 360 = 0.75, so 2 + 4 × 0.75 = 5, whatever time has passed.
    EXPECT_NEAR(m.Tf().Position().y, 5, kTol);
    // The time is still counted, 21 frames of 0.25 s, but neither ends the play nor wraps. The
    // tolerance is wider for the larger number.
    EXPECT_NEAR(m.timeSinceStartAnim, 0.25f * 21, 1e-3f);
    EXPECT_EQ(m.currentState, State::PlayForward);

    // Backward reads the ratio the other way round.
    m.PlayBackward();
    engine.Step();
    // The yaw is still 270, so the value is 6 − 4 × 0.75 = 3.
    EXPECT_NEAR(m.Tf().Position().y, 3, kTol);
    EXPECT_EQ(m.currentState, State::PlayBackward);
}

TEST_F(CameraDriven, WithoutAMainCameraTheProgressHolds) {
    GenericFloatParamModifier& m = Make(Mode::PositionY);
    m.animWith = GenericFloatParamModifier::EnumAnimFloat::CameraAngleY;
    Settle();
    Yaw(180);
    m.Play();
    engine.Step();
    EXPECT_NEAR(m.Tf().Position().y, 4, kTol);
    // Once disabled it no longer counts as the main camera. The yaw is then changed to 0, which
    // would give a height of 2 if it were still read.
    cam.SetEnabled(false);
    Yaw(0);
    engine.RunFrames(2);
    // The last progress, 180 / 360 = 0.5, stays in force, and with it the height of 4.
    EXPECT_NEAR(m.factorAnim, 0.5f, kTol);
    EXPECT_NEAR(m.Tf().Position().y, 4, kTol);
}

}  // namespace
}  // namespace Core
