// Special effects: pools per record, the exhausted and missing pools, the run's stop and return in
// game time, pending marks, the automatic return, the parent restored, the forms' defaults.
#include <functional>

#include "input/CurveManager.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/WorldText.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "presentation/EffectFixture.h"
#include "presentation/EffectText2D.h"
#include "ui/CoreUIManager.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;
using Platform::Quat;
using Platform::SceneObject;
using Platform::Vec3;

// Neither the origin nor, below, the identity rotation, so a copy left at its defaults fails the
// placement checks.
constexpr Vec3 kPos{1, 2, 3};
const Quat kRot = Quat::Euler({0, 90, 0});

class Effects : public EffectFixture {
protected:
    Platform::ParticleSystem& Particles(SpecialEffect& fx) { return *fx.particlesNow.at(0).Get(); }
    // A returned copy satisfies all three: its run has ended, it may be handed out again, and its
    // object is switched off. Testing IsAlive alone would miss a copy that stopped but stayed
    // visible.
    bool IsBack(SpecialEffect& fx) { return !fx.IsAlive && fx.IsReadyToRestart() && !fx.Object().IsActiveSelf(); }
};

TEST_F(Effects, EveryRecordWithATemplateAndCopiesHasItsPoolUnderThePoolRoot) {
    Pool& sparks = PoolOf(kSpark);
    EXPECT_EQ(sparks.Object().Name(), "Pool_Core_GetCoin");
    EXPECT_EQ(sparks.Tf().Parent(), &Fx().objAllFXPools->Tf());
    EXPECT_TRUE(sparks.IsInit());
    // Both copies are made up front and none has been handed out yet.
    EXPECT_EQ(sparks.InactiveCount(), 2u);
    // Copies are named after the record plus their index, so the second child ends in _1.
    EXPECT_EQ(sparks.Tf().GetChild(1)->Object().Name(), "Core_GetCoin_1");
    EXPECT_EQ(Data().GetSFXInfos(kSpark).ToString(), "[iVFX] Core_GetCoin(x2)");
    // Either lack is enough to leave a record without a pool: this one asks for one copy but has
    // no template, and the next asks for zero copies.
    EXPECT_FALSE(Data().GetSFXInfos(kNoTemplate).pool.IsAlive());
    EXPECT_FALSE(Data().GetSFXInfos(EffectType::TouchAStar).pool.IsAlive());
    SpecialEffectInfos custom;
    EXPECT_EQ(custom.Name(), "Custom_None");
    const std::vector<SpecialEffectInfos*> all = SpecialEffectInfos::GetAllSpecialEffects();
    // The list is the core records followed by the game's single custom record. The pointer checks
    // below show that it refers to the records themselves, not to copies.
    ASSERT_EQ(all.size(), Data().allSFXInfos.size() + 1);
    EXPECT_EQ(all.front(), &Data().allSFXInfos.front());
    EXPECT_EQ(all.back(), &game->data->allVFXInfos.front());
}

// Asking for an effect that has no pool is answered with nullptr and an error naming the record,
// so callers have to check the result.
TEST_F(Effects, ARecordWithoutPoolAnswersNoneWithAnError) {
    struct Case {
        EffectType kind;
        const char* line;
    };
    for (const Case& c :
         {Case{kNoTemplate, "[SpecialEffectManager] MakeNewEffect iVFX: [iVFX] Core_Death(x1) no pool!"},
          Case{EffectType::TouchAStar, "[SpecialEffectManager] MakeNewEffect iVFX: [iVFX] Core_TouchAStar(x0) no pool!"}}) {
        EXPECT_EQ(Fx().MakeNewEffect(c.kind, kPos, kRot), nullptr) << c.line;
        EXPECT_TRUE(log->Contains(c.line, LogSeverity::Error)) << c.line;
    }
}

TEST_F(Effects, APoolOfOneAnswersNotEnoughPooledObjectsUntilItsCopyReturned) {
    SpecialEffect* first = Fx().MakeNewEffectAndSetup(kText, kPos, kRot, "+1", Platform::Color::White(), false);
    ASSERT_NE(first, nullptr);
    // The manager remembers the copy it made last.
    EXPECT_EQ(Fx().effect.Get(), first);
    // The pool does not grow: while its only copy is out, a request gets nullptr and an error.
    EXPECT_EQ(Fx().MakeNewEffectAndSetup(kText, kPos, kRot, "+2", Platform::Color::White(), false), nullptr);
    EXPECT_TRUE(
        log->Contains("[SpecialEffectManager] MakeNewEffect iVFX: [iVFX] Core_FlyingText3D(x1) not enough pooled objects!",
                      LogSeverity::Error));
    // A text set up this way stops after 1.3 s and returns after 1.4 s, so 1.45 s is just enough.
    RunSecs(1.45f);
    EXPECT_TRUE(IsBack(*first));
    // The same pointer shows that the returned copy is reused rather than a new one made.
    EXPECT_EQ(Fx().MakeNewEffectAndSetup(kText, kPos, kRot, "+3", Platform::Color::White(), false), first);
}

TEST_F(Effects, AnEffectIsFrozenAtTimeScaleZeroAndFinishesWhenTimeResumes) {
    // The two numbers are the delays, in game seconds from now, until emission stops (0.5) and
    // until the copy returns to its pool (1).
    SpecialEffect* fx = Fx().MakeNewEffect(kManual, kPos, kRot, false, 0.5f, 1);
    ASSERT_NE(fx, nullptr);
    Platform::Time::SetScale(0);
    RunSecs(3);
    EXPECT_TRUE(fx->IsAlive);
    // The stop is marked as wanted as soon as it is asked for; only its delay waits for game time,
    // which stands still here.
    EXPECT_TRUE(fx->isWantedStop);
    EXPECT_TRUE(Particles(*fx).IsEmitting());
    EXPECT_FLOAT_EQ(fx->timeAlive, 0);
    Platform::Time::SetScale(1);
    // 0.6 s lies between the two delays, so emission has ended but the copy is still out. The next
    // 0.5 s brings the total to 1.1 s, past the return.
    RunSecs(0.6f);
    EXPECT_FALSE(Particles(*fx).IsEmitting());
    EXPECT_TRUE(fx->IsAlive);
    RunSecs(0.5f);
    EXPECT_TRUE(IsBack(*fx));
}

TEST_F(Effects, TheParentAtCreationIsRestoredOnReturnAndOutlivesTheObjectItWasAnchoredTo) {
    SpecialEffect* fx = Fx().MakeNewEffect(kManual, kPos, kRot, false, 0.2f, 0.5f);
    ASSERT_NE(fx, nullptr);
    SceneObject& holder = SceneObject::Create("Holder");
    holder.Tf().SetPosition({5, 0, 0});
    // Anchoring moves the copy out of its pool's hierarchy and onto the holder's position.
    fx->AnchorToTsfm(holder.Tf());
    EXPECT_EQ(fx->Tf().Parent(), &holder.Tf());
    EXPECT_EQ(fx->Tf().Position(), Vec3(5, 0, 0));
    RunSecs(0.6f);
    EXPECT_TRUE(IsBack(*fx));
    EXPECT_EQ(fx->Tf().Parent(), &PoolOf(kManual).Tf());
    // Destroyed only after the return. By then the copy is back under its pool and does not go
    // down with the holder, so the next request can still get it.
    Platform::Destroy(holder);
    engine.Step();
    EXPECT_EQ(Fx().MakeNewEffect(kManual, kPos, kRot, false, 1, 2), fx);
}

// An inactive effect does not run its delays. Requests made meanwhile stay as marks, and enabling
// the effect carries them out at once.
TEST_F(Effects, PendingStopAndReturnOfAnInactiveEffectRunWhenItIsEnabledAgain) {
    SpecialEffect* fx = Fx().MakeNewEffect(kManual, kPos, kRot, false, 5, 10);
    ASSERT_NE(fx, nullptr);
    fx->Deactivate();
    fx->AskStop(0.5f);
    fx->AskDestroy(0.5f);
    // Twice the asked delay passes, yet nothing happens beyond the marks being kept.
    RunSecs(1);
    EXPECT_TRUE(fx->isWantedStop);
    EXPECT_TRUE(fx->isWantedDestroy);
    EXPECT_TRUE(fx->IsAlive);
    EXPECT_TRUE(Particles(*fx).IsEmitting());
    fx->Activate();
    // Activate itself completes the stop and the return, so the object is already inactive again
    // when the call comes back.
    EXPECT_TRUE(IsBack(*fx));
    EXPECT_FALSE(fx->isWantedStop);
    EXPECT_FALSE(fx->isWantedDestroy);
    EXPECT_FALSE(Particles(*fx).IsEmitting());
    engine.Step();
    // The pool owns one copy. A count of exactly one also rules out that the stop and the return
    // each put it back.
    EXPECT_EQ(PoolOf(kManual).InactiveCount(), 1u);
    EXPECT_EQ(PoolOf(kManual).ActiveCount(), 0u);
}

// With no times given, an effect returns by itself once both its sound and its particles are done.
// Each half of the test lets one of the two outlast the other.
TEST_F(Effects, TheAutomaticReturnWaitsForTheSoundAndForTheParticles) {
    AuthorLongSound(1);
    SpecialEffect* loud = Fx().MakeNewEffect(kSpark, kPos, kRot);
    ASSERT_NE(loud, nullptr);
    EXPECT_TRUE(loud->UsesAutoDestroy());
    RunSecs(0.5f);
    // The particles are gone after 0.5 s, so only the sound of 1 s keeps the copy out. At 1.2 s
    // both are over.
    EXPECT_FALSE(Particles(*loud).IsAlive());
    ASSERT_TRUE(loud->sound1.audio1.Get());
    EXPECT_TRUE(loud->sound1.audio1->IsPlaying());
    EXPECT_TRUE(loud->IsAlive);
    RunSecs(0.7f);
    EXPECT_TRUE(IsBack(*loud));

    // The false asks for no sound, which leaves the particles alone to decide: still out at half
    // their lifetime, back at one and a half.
    SpecialEffect* quiet = Fx().MakeNewEffect(kSpark, kPos, kRot, false);
    ASSERT_NE(quiet, nullptr);
    RunSecs(kSparkLifetime * 0.5f);
    EXPECT_TRUE(Particles(*quiet).IsAlive());
    EXPECT_TRUE(quiet->IsAlive);
    RunSecs(kSparkLifetime);
    EXPECT_TRUE(IsBack(*quiet));
}

TEST_F(Effects, EveryFormOfMakeNewEffectHasItsDefaults) {
    const Platform::Color col{0.2f, 0.4f, 0.6f, 1};
    // One row per overload. The expected values are the defaults that the overload fills in for
    // arguments the caller leaves out.
    struct Case {
        const char* form;
        // A std::function lets the rows hold different lambdas, each calling another overload on
        // the manager it is given.
        std::function<SpecialEffect*(SpecialEffectManager&)> make;
        bool autoDestroy;
        // -1 stands for no stop time, as for the effects that return by themselves.
        float timeStop;
        float scatter;     // how far the effect may start from the asked point
        Vec3 offset;       // of a flying text
        float returnSecs;  // when it is back in its pool
    };
    const std::vector<Case> cases{
        {"standard key",
         [](auto& m) { return m.MakeNewEffect(TypeOfVFX(kSpark, {}), kPos, kRot); },
         true,
         -1,
         0,
         {},
         kSparkLifetime},
        {"custom key", [](auto& m) { return m.MakeNewEffect(TypeOfVFX(), kPos, kRot); }, true, -1, 0, {}, kSparkLifetime},
        {"standard kind", [](auto& m) { return m.MakeNewEffect(kSpark, kPos, kRot); }, true, -1, 0, {}, kSparkLifetime},
        {"custom kind",
         [](auto& m) { return m.MakeNewEffect(EnumEffectVFXCustom::None, kPos, kRot); },
         true,
         -1,
         0,
         {},
         kSparkLifetime},
        {"given times",
         [](auto& m) { return m.MakeNewEffect(kManual, kPos, kRot, false, 0.5f, 0.8f); },
         false,
         0.5f,
         0,
         {},
         0.8f},
        {"text, scattered",
         [col](auto& m) { return m.MakeNewEffectAndSetup(kText, kPos, kRot, "a", col); },
         false,
         1.3f,
         0.1f,
         {0, 0.5f, 0},
         1.4f},
        {"text, in place",
         [col](auto& m) { return m.MakeNewEffectAndSetup(kText, kPos, kRot, "a", col, false); },
         false,
         1.3f,
         0,
         {0, 0.5f, 0},
         1.4f},
        {"text, long form",
         [col](auto& m) {
             // Passing a Vec3 where the shorter form takes a bool selects the overload with an
             // offset, which then replaces the default of {0, 0.5, 0} and starts the text without
             // scatter.
             return m.MakeNewEffectAndSetup(kText, kPos, kRot, "a", col, Vec3{1, 2, 3});
         },
         false,
         1.3f,
         0,
         {1, 2, 3},
         1.4f},
    };
    // Every row has to end with its copy back in the pool. Three rows use kText, whose pool holds
    // a single copy, so one that stayed out would make the next row get nullptr.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        SpecialEffect* fx = c.make(Fx());
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->UsesAutoDestroy(), c.autoDestroy);
        EXPECT_FLOAT_EQ(fx->TimeStop(), c.timeStop);
        // The small slack absorbs rounding in the rows that allow no scatter.
        EXPECT_LE((fx->Tf().Position() - kPos).Length(), c.scatter + 1e-5f);
        EXPECT_LT(Quat::Angle(fx->Tf().Rotation(), kRot), 0.01f);
        if (auto* text = dynamic_cast<EffectText3D*>(fx)) {
            EXPECT_EQ(text->txt3DFlying->Text(), "a");
            EXPECT_EQ(text->ColorAsked(), col);
            EXPECT_EQ(text->OffsetFixed(), c.offset);
            EXPECT_FALSE(text->IsBillboard());
            EXPECT_FALSE(text->IsFollowChar());
        }
        // Brackets the return by 0.1 s on each side. For the texts, due at 1.4 s, the copy must
        // still be out at 1.3 s and back at 1.5 s.
        RunSecs(c.returnSecs - 0.1f);
        EXPECT_TRUE(fx->IsAlive);
        RunSecs(0.2f);
        EXPECT_TRUE(IsBack(*fx));
    }
}

// Without an automatic return and without times nothing would ever end the effect. It is reported
// and its emission cut at once, but the copy stays out and active, so its pool is one short from
// then on.
TEST_F(Effects, AnEffectNeitherAutoReturnedNorGivenAStopLogsAndStopsAtOnceButNeverReturns) {
    SpecialEffect* fx = Fx().MakeNewEffect(kManual, kPos, kRot);
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(
        log->Contains("[SpecialEffect] Init not auto destroy but no time to stop! [GFX] name: Core_Blink_0 path: "
                      "Core_Blink_0 IsReadyToRestart: False activeInHierarchy: True",
                      LogSeverity::Error));
    EXPECT_FALSE(Particles(*fx).IsEmitting());
    EXPECT_FLOAT_EQ(fx->TimeStop(), -1);
    RunSecs(2);
    EXPECT_TRUE(fx->IsAlive);
    EXPECT_TRUE(fx->Object().IsActiveSelf());
}

TEST_F(Effects, SettingUpAKindOtherThanTheWorldTextMakesItWithoutText) {
    // The text form's times still apply to a kind without text: a stop at 1.3 s and no automatic
    // return. Callers must therefore not assume that the result can take a text.
    SpecialEffect* fx = Fx().MakeNewEffectAndSetup(kSpark, kPos, kRot, "x", Platform::Color::White(), false);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(dynamic_cast<EffectText3D*>(fx), nullptr);
    EXPECT_FALSE(fx->UsesAutoDestroy());
    EXPECT_FLOAT_EQ(fx->TimeStop(), 1.3f);
}

TEST_F(Effects, TheWorldTextRisesAndFadesOverItsStopDelay) {
    auto* fx = static_cast<EffectText3D*>(
        Fx().MakeNewEffectAndSetup(kText, kPos, kRot, "+5", Platform::Color::White(), Vec3{0, 0.5f, 0}));
    ASSERT_NE(fx, nullptr);
    // One frame has to run before the first readings, so that they come from the animation rather
    // than from the setup.
    engine.Step();
    const float alphaEarly = fx->txt3DFlying->GetColor().a;
    const float yEarly = fx->Tf().Position().y;
    // Nearly the whole stop delay of 1.3 s, by which time the text must be almost transparent.
    RunSecs(1.2f);
    EXPECT_LT(fx->txt3DFlying->GetColor().a, alphaEarly);
    EXPECT_LT(fx->txt3DFlying->GetColor().a, 0.2f);
    EXPECT_GT(fx->Tf().Position().y, yEarly + 1.5f);
    // The rise begins at the asked point plus the offset: 2 + 0.5 = 2.5.
    EXPECT_NEAR(yEarly, kPos.y + 0.5f, 0.1f);
}

// Leaves a copy in the worst state for reuse, which is inactive, parented to a foreign object and
// with a return pending, and then resets the data.
TEST_F(Effects, APoolResetEndsTheRunsSoThatTheNextCopyStartsClean) {
    SpecialEffect* fx = Fx().MakeNewEffect(kManual, kPos, kRot, false, 5, 10);
    ASSERT_NE(fx, nullptr);
    SceneObject& holder = SceneObject::Create("Holder");
    fx->AnchorToTsfm(holder.Tf());
    fx->Deactivate();
    fx->AskDestroy(1);
    Data().Reset();
    EXPECT_EQ(fx->Tf().Parent(), &PoolOf(kManual).Tf());
    // A mark that survived the reset would be carried out when the copy is next enabled, and the
    // new effect would vanish at once.
    EXPECT_FALSE(fx->isWantedDestroy);
    SpecialEffect* again = Fx().MakeNewEffect(kManual, kPos, kRot, false, 5, 10);
    EXPECT_EQ(again, fx);
    EXPECT_TRUE(fx->IsAlive);
    EXPECT_TRUE(fx->Object().IsActiveSelf());
}

TEST_F(Effects, ParticlePositionsSetOnlyTheParticlesThatExist) {
    SpecialEffect* fx = Fx().MakeNewEffect(kSpark, kPos, kRot, false);
    ASSERT_NE(fx, nullptr);
    // Empties the system first, so that no particle from the start of the effect takes part in the
    // comparison.
    Particles(*fx).Clear();
    std::vector<Vec3> where;
    for (int i = 0; i < 7; ++i) where.push_back({static_cast<float>(i), 0, 0});
    fx->SetParticlePosition(where);
    const auto& live = Particles(*fx).Particles();
    // Seven positions are offered and five particles are live. They take the first five in order,
    // and the last two positions are ignored.
    ASSERT_EQ(live.size(), 5u);
    for (size_t i = 0; i < live.size(); ++i) EXPECT_EQ(live[i].position, where[i]);

    SpecialEffect* text = Fx().MakeNewEffectAndSetup(kText, kPos, kRot, "a", Platform::Color::White(), false);
    ASSERT_NE(text, nullptr);
    // A world text has no particle system, so asking for one gives nullptr and an error.
    EXPECT_EQ(text->PartSystem(), nullptr);
    EXPECT_TRUE(log->Contains("[SpecialEffect] PartSystem but no particles!", LogSeverity::Error));
}

TEST_F(Effects, TheScreenTextBouncesUnderTheScreenEffectsRootAtTheCameraProjectionOfItsPoint) {
    SceneObject& uiRoot = SceneObject::Create("UiEffects");
    // The screen effects' root and the current camera must both be in place before the effect is
    // made: one becomes its parent, the other turns its world point into a screen position.
    core->UIManager->rootAllUIEffects = &uiRoot;
    SceneObject& eye = SceneObject::Create("Eye");
    eye.Tf().SetPosition({0, 0, -10});
    game->camera->CamCurrent = &eye.AddComponent<Platform::Camera>();
    // A record of its own, made after the load: its pool is built at once.
    SpecialEffectInfos& info = Data().GetSFXInfos(EffectType::FlyingTextScoreSmall);
    info.effect = Platform::Template("Text2D", [](SceneObject& root) {
        auto& fx = root.AddComponent<EffectText2D>();
        fx.txtFlying = &root.AddComponent<Platform::Text>();
        fx.curveTxtAlpha = Platform::FloatCurve::Linear(0, 1, 1, 0);
        fx.curveMoveUpDown = Platform::FloatCurve::Linear(0, 0, 1, 1);
        // Constant at 2 over the whole run, which is the scale of (2, 2, 2) checked at the end.
        fx.cScale = Platform::FloatCurve::Constant(0, 1, 2);
        fx.offset = {0, 1, 0};
    });
    // Builds the pool for this record; the load had already passed when its template was set.
    info.Init(*core);
    auto* fx = dynamic_cast<EffectText2D*>(Fx().MakeNewEffect(EffectType::FlyingTextScoreSmall, kPos, kRot, false, 1, 1.2f));
    ASSERT_NE(fx, nullptr);
    fx->SetupBouncesOnGround("+3", {1, 0, 0, 1});
    EXPECT_EQ(fx->Tf().Parent(), &uiRoot.Tf());
    EXPECT_FLOAT_EQ(fx->fUpDown, -22);
    EXPECT_EQ(fx->txtFlying->GetText(), "+3");
    EXPECT_FALSE(fx->IsFollowChar());
    engine.Step();
    engine.Step();
    const float t = fx->timeAlive;  // over a stop delay of 1 s
    ASSERT_GT(t, 0);
    // The stop delay is 1 s, so timeAlive is also the progress of the run. The bounce offset goes
    // from -22 to 0: at t = 0.1 it is -19.8, which puts the world height at 2 + 1 - 19.8 = -16.8
    // before projection.
    const Vec3 expected = game->camera->CamCurrent->WorldToScreen(kPos + Vec3{0, 1, 0} + Vec3{0, -22 * (1 - t), 0});
    EXPECT_NEAR(fx->Tf().Position().x, expected.x, 0.01f);
    EXPECT_NEAR(fx->Tf().Position().y, expected.y, 0.01f);
    EXPECT_EQ(fx->Tf().LocalScale(), Vec3(2, 2, 2));
    // The alpha curve falls from 1 to 0 and is read at the eased time, not at t itself, hence one
    // minus the ease.
    EXPECT_FLOAT_EQ(fx->txtFlying->GetColor().a, 1 - core->CurveManager->curveEaseInBasic.Evaluate(t));
    EXPECT_FLOAT_EQ(fx->txtFlying->GetColor().r, 1);
}

}  // namespace
}  // namespace Core::Testing
