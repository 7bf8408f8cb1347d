/*
 * Starts colour, alpha, move and scale transitions on new scene objects, steps the engine by
 * frames of 1/60 s and compares the target with the value due at that frame. The transitions run
 * as routines on the TransitionManager, so after the call they advance only while the engine
 * steps. In the calls the delay comes before the duration, both in seconds, and a curve shapes the
 * value in between. The later tests cover how a routine ends: by finishing, by a second text fade,
 * by Reset, by a new game or by the loss of its target.
 */
#include <functional>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/SpriteFixture.h"

namespace Core::Testing {
namespace {

using Platform::Color;
using Platform::FloatCurve;
using Platform::SceneObject;
using Platform::Vec3;

class Transitions : public SpriteFixture {
protected:
    // The helpers put the component on a new scene object at each call, so transitions in one test
    // never share a target by accident. They return a reference, which the tests keep reading
    // across frames.
    Platform::SpriteRenderer& Renderer(Color c = Color::White()) {
        return SceneObject::Create("Piece").AddComponent<Platform::SpriteRenderer>("", c);
    }
    Platform::Text& UiText(Color c = Color::White()) {
        Platform::Text& t = SceneObject::Create("Label").AddComponent<Platform::Text>("7");
        t.SetColor(c);
        return t;
    }
    Platform::WorldText& WorldText(Color c = Color::White()) {
        return SceneObject::Create("Label3D").AddComponent<Platform::WorldText>("7", 0.5f, c);
    }
};

// Both differ from the white that the helpers use by default, so a test can tell three states
// apart: untouched is white, the first step is red and the end is blue.
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

TEST_F(Transitions, DelayZeroStillWaitsUntilTheNextFrame) {
    Platform::SpriteRenderer& piece = Renderer();
    TransitionManager::ChangeColor(piece, kRed, kBlue, 0, 1, Linear());
    EXPECT_EQ(piece.GetColor(), Color::White()) << "nothing may change in the frame of the call";
    engine.Step();
    EXPECT_EQ(piece.GetColor(), kRed) << "the first step is the start value";
    engine.Step();
    // The second step is one frame into a duration of 1 s, so blue is about 1/60 = 0.017. The
    // upper bound of 0.1 fails if the transition skips ahead.
    EXPECT_GT(piece.GetColor().b, 0.0f);
    EXPECT_LT(piece.GetColor().b, 0.1f);
}

TEST_F(Transitions, DelayIsWaitedInGameTime) {
    Platform::SpriteRenderer& piece = Renderer();
    TransitionManager::ChangeColor(piece, kRed, kBlue, 0.5f, 0, Linear());
    engine.RunFrames(29);  // 29/60 s: still waiting
    EXPECT_EQ(piece.GetColor(), Color::White());
    // These two frames bring the total to 31, just past the 30 frames that make up 0.5 s. The
    // duration is 0, so blue is expected at once with no red in between.
    engine.RunFrames(2);
    EXPECT_EQ(piece.GetColor(), kBlue);
}

// A zero duration jumps to the end value one frame after the delay; the moves have no end step and
// so change nothing.
TEST_F(Transitions, ZeroDurationJumpsToTheEndOneFrameAfterTheDelay) {
    struct Case {
        std::string name;
        // Calling start creates the target and starts the transition; the function it returns is
        // called twice, before and after one frame. It refers to the component itself, so the
        // component has to outlive the call to start.
        std::function<std::function<bool()>()> start;  // starts the transition, answers the check "at end"
    };
    const FloatCurve rising = Linear();
    std::vector<Case> cases{
        {"ChangeColor",
         [&] {
             Platform::SpriteRenderer& r = Renderer();
             TransitionManager::ChangeColor(r, kRed, kBlue, 0, 0, rising);
             return std::function<bool()>([&r] { return r.GetColor() == kBlue; });
         }},
        {"ChangeTextColor UI",
         [&] {
             Platform::Text& t = UiText();
             TransitionManager::ChangeTextColor(t, kRed, kBlue, 0, 0, rising);
             return std::function<bool()>([&t] { return t.GetColor() == kBlue; });
         }},
        {"ChangeTextColor world",
         [&] {
             Platform::WorldText& t = WorldText();
             TransitionManager::ChangeTextColor(t, kRed, kBlue, 0, 0, rising);
             return std::function<bool()>([&t] { return t.GetColor() == kBlue; });
         }},
        {"ChangeTextAlpha UI",
         [&] {
             // The alpha begins at 0.3 so that the check is false in the frame of the call; with
             // an opaque label it would already hold before the first step.
             Platform::Text& t = UiText({1, 1, 1, 0.3f});
             TransitionManager::ChangeTextAlpha(t, 0, 0, rising);
             return std::function<bool()>([&t] { return t.GetColor() == Color::White(); });
         }},
        {"ChangeAlpha sprite",
         [&] {
             BaseSprite& s = MakeSprite();
             TransitionManager::ChangeAlpha(s, 1, 0, 0, 0, rising);
             // Only the alpha goes from 1 to 0. The green of the expected colour is the sprite's
             // own and has to survive the fade.
             return std::function<bool()>([&s] { return s.allSpriteRendererBack[0]->GetColor() == Color{0, 1, 0, 0}; });
         }},
    };
    for (const Case& c : cases) {
        std::function<bool()> atEnd = c.start();
        EXPECT_FALSE(atEnd()) << c.name << " changed in the frame of the call";
        engine.Step();
        EXPECT_TRUE(atEnd()) << c.name << " is not at its end value one frame later";
    }

    Platform::Transform& moved = SceneObject::Create("Moved").Tf();
    moved.SetLocalPosition({1, 2, 3});
    moved.SetLocalScale({2, 2, 2});
    // The curve is constantly 1, so a single step would show at once: y would become 2 + 5 = 7 for
    // both the position and the scale. Unchanged values therefore prove that no step ran.
    TransitionManager::MoveY(moved, 0, 0, 5, FloatCurve::Constant(0, 1, 1));
    TransitionManager::ChangeScale(moved, 0, 0, 5, FloatCurve::Constant(0, 1, 1));
    engine.RunFrames(3);
    EXPECT_EQ(moved.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(moved.LocalScale(), Vec3(2, 2, 2));
}

TEST_F(Transitions, MoveYWithoutDelayStepsInTheFrameOfTheCallWhileScaleWaits) {
    Platform::Transform& tf = SceneObject::Create("Moved").Tf();
    tf.SetLocalPosition({1, 2, 3});
    const FloatCurve one = FloatCurve::Constant(0, 1, 1);
    TransitionManager::MoveY(tf, 0, 1, 4, one);
    // The curve is 1 from the start, so the full distance is added in the call itself: 2 + 4 = 6.
    // Code that reads the position right after such a call sees the moved value.
    EXPECT_EQ(tf.LocalPosition(), Vec3(1, 6, 3));
    TransitionManager::ChangeScale(tf, 0, 1, 4, one);
    EXPECT_EQ(tf.LocalScale(), Vec3(1, 1, 1));
    engine.Step();
    // The factor is added to the starting scale, 1 + 4 = 5, and only on y.
    EXPECT_EQ(tf.LocalScale(), Vec3(1, 5, 1));
    // The move is relative to the position taken when it started, not re-added each frame.
    engine.RunFrames(5);
    EXPECT_EQ(tf.LocalPosition(), Vec3(1, 6, 3));
}

TEST_F(Transitions, MoveYWithADelayStartsFromWhereTheTransformIsAfterIt) {
    Platform::Transform& tf = SceneObject::Create("Moved").Tf();
    TransitionManager::MoveY(tf, 0.25f, 1, 4, FloatCurve::Constant(0, 1, 1));
    EXPECT_EQ(tf.LocalPosition(), Vec3(0, 0, 0));
    tf.SetLocalPosition({0, 10, 0});  // moved by someone else while the delay runs
    // The delay of 0.25 s is 15 frames, so 16 are enough to start the move. The base is read after
    // the delay: 10 + 4 = 14, where a base taken at the call would give 4.
    engine.RunFrames(16);
    EXPECT_EQ(tf.LocalPosition(), Vec3(0, 14, 0));
}

TEST_F(Transitions, ScaleGrowsOnlyYAndStopsJustShortOfTheFullFactor) {
    Platform::Transform& tf = SceneObject::Create("Scaled").Tf();
    tf.SetLocalScale({2, 2, 2});
    TransitionManager::ChangeScale(tf, 0, 1, 1, Linear());
    engine.RunFrames(120);
    const Vec3 s = tf.LocalScale();
    EXPECT_EQ(s.x, 2.0f);
    EXPECT_EQ(s.z, 2.0f);
    // There is no closing step at the curve's end, so the scale keeps its last sample. A last
    // sample at 59/60 of the curve gives 2 + 0.983 = 2.983, below the full 3.
    EXPECT_GT(s.y, 2.95f);
    EXPECT_LT(s.y, 3.0f);
    EXPECT_EQ(core->TransitionManager->RoutineCount(), 0) << "the transition has ended";
}

TEST_F(Transitions, ASecondTextAlphaStopsTheFirstWhereItIs) {
    Platform::Text& first = UiText({1, 1, 1, 0});
    Platform::WorldText& second = WorldText({1, 1, 1, 0});
    TransitionManager::ChangeTextAlpha(first, 0, 1, Linear());
    // The first frame sets the start value and the next 30 cover half of the 1 s duration, so the
    // alpha should be near 0.5.
    engine.RunFrames(31);
    const float reached = first.GetColor().a;
    EXPECT_GT(reached, 0.4f);
    EXPECT_LT(reached, 0.6f);
    // UI text and world text share one text-alpha slot, so starting this fade stops the other
    // although the targets differ. The 80 frames that follow would have been enough for the first
    // fade to finish, had it still been running.
    TransitionManager::ChangeTextAlpha(second, 0, 1, Linear());
    EXPECT_TRUE(TransitionManager::CurrentTextAlpha());
    engine.RunFrames(80);
    EXPECT_EQ(first.GetColor().a, reached);
    EXPECT_EQ(second.GetColor().a, 1.0f);
    EXPECT_FALSE(TransitionManager::CurrentTextAlpha()) << "the slot is cleared when the transition ends";
}

TEST_F(Transitions, ResetDuringAFadeLeavesTheIntermediateAlpha) {
    BaseSprite& sprite = MakeSprite();
    sprite.FadeOut(1);
    engine.RunFrames(30);
    const float mid = sprite.allSpriteRendererBack[0]->GetColor().a;
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    Platform::Text& label = UiText({1, 1, 1, 0});
    TransitionManager::ChangeTextAlpha(label, 0, 1, Linear());
    // The label's fade was started in this same frame and has not made its first step, so its
    // alpha stays at 0. The sprite's fade is halfway and keeps the value it had reached.
    core->TransitionManager->Reset();
    engine.RunFrames(90);
    EXPECT_EQ(sprite.allSpriteRendererBack[0]->GetColor().a, mid);
    EXPECT_EQ(label.GetColor().a, 0.0f);
    EXPECT_TRUE(TransitionManager::CurrentTextAlpha()) << "Reset leaves the text-alpha slot as it was";
}

TEST_F(Transitions, ANewGameCancelsTheTransitionsInProgress) {
    Platform::SpriteRenderer& piece = Renderer();
    TransitionManager::ChangeColor(piece, kRed, kBlue, 0.5f, 1, Linear());
    engine.Step();
    core->OnNewGame();
    // The 150 frames are 2.5 s, longer than the 0.5 s delay and the 1 s duration together. The
    // colour is still white because the cancel came during the delay, before the first step set
    // red.
    engine.RunFrames(150);
    EXPECT_EQ(piece.GetColor(), Color::White());
    EXPECT_EQ(core->TransitionManager->RoutineCount(), 0);
}

TEST_F(Transitions, ImageAlphaTakesItsFirstValueBeforeTheDelay) {
    SceneObject& holder = SceneObject::Create("Img");
    Platform::Image& img = holder.AddComponent<Platform::Image>();
    img.SetColor({0.5f, 0.5f, 0.5f, 0.2f});
    // The routine runs on any component; the colour it scales has its alpha at 1.
    core->TransitionManager->StartRoutine(TransitionManager::crtn_setImageAlpha(img, 1, 0, FloatCurve::Linear(0, 0.5f, 1, 1)));
    // The curve starts at 0.5 and scales all four channels: 0.5 * 0.5 = 0.25 for the colours and 1
    // * 0.5 = 0.5 for the alpha. The image's own alpha of 0.2 plays no part.
    EXPECT_EQ(img.GetColor(), (Color{0.25f, 0.25f, 0.25f, 0.5f}));
    engine.RunFrames(30);
    EXPECT_EQ(img.GetColor(), (Color{0.25f, 0.25f, 0.25f, 0.5f}));
    // Together with the 30 frames before, this makes 62, just past the 1 s delay. The duration is
    // 0, so the curve's end value of 1 then applies at once.
    engine.RunFrames(32);
    EXPECT_EQ(img.GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(Transitions, ATargetDestroyedMidwayEndsItsTransition) {
    SceneObject& holder = SceneObject::Create("Doomed");
    Platform::SpriteRenderer& piece = holder.AddComponent<Platform::SpriteRenderer>();
    TransitionManager::ChangeColor(piece, kRed, kBlue, 0, 1, Linear());
    engine.RunFrames(3);
    Platform::Destroy(holder);
    engine.RunFrames(3);
    // Only 6 of the 60 frames have passed, so the routine ended because its target was gone and
    // not because its time was up.
    EXPECT_EQ(core->TransitionManager->RoutineCount(), 0);
}

}  // namespace
}  // namespace Core::Testing
