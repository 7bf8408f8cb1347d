// Human puppets: animations played by kind through the registry's records, random dances among
// the dance records present, and the switch between animator and ragdoll bodies.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "frame/support/CoreSceneFixture.h"
#include "frame/support/LogLines.h"
#include "platform/animation/Animator.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "presentation/HumanPuppet.h"

namespace Core::Testing {
namespace {

using Platform::AnimatorParameterType;
using Platform::LogSeverity;
using Kind = EnumAnimationHumanType;
using Param = EnumAnimationParameterType;

// The fourth field, a flag, stays false for the records built here, and speed falls back to 1 when
// a test does not care about it.
InfoAnimationHuman Record(Kind kind, Param type, const char* name, float speed = 1) { return {kind, type, name, false, speed}; }

// A table of nine slots, each holding its own kind with no parameter, but those given.
std::vector<InfoAnimationHuman> Table(std::initializer_list<InfoAnimationHuman> records) {
    // The slot index equals the kind's integer value. The loop therefore runs up to Fail
    // inclusive, and a given record then overwrites the slot its own kind names. Two records of
    // one kind leave the later one. The index is not bounds-checked, so a kind beyond Fail must
    // not be passed in.
    std::vector<InfoAnimationHuman> table;
    for (int k = 0; k <= static_cast<int>(Kind::Fail); ++k) table.push_back(Record(static_cast<Kind>(k), Param::None, ""));
    for (const InfoAnimationHuman& r : records) table[static_cast<size_t>(r.AnimationType)] = r;
    return table;
}

// Declares the parameters that the records below refer to by name: five triggers and one bool,
// "walking". A record's parameter name has to match one of these for its effect to be readable
// through the animator.
std::shared_ptr<const Platform::AnimatorController> Controller() {
    auto c = std::make_shared<Platform::AnimatorController>();
    for (const char* trigger : {"idle", "run", "dance1", "dance2", "dance3"})
        c->parameters.push_back({trigger, AnimatorParameterType::Trigger, 0});
    c->parameters.push_back({"walking", AnimatorParameterType::Bool, 0});
    return c;
}

class HumanPuppetTest : public CoreSceneFixture {
protected:
    // The scene is loaded before the figure is made, and the log is cleared last. Some tests
    // expect an empty log or an exact number of lines, so anything written while loading has to be
    // gone by then.
    void SetUp() override {
        Build();
        LoadToEnd();
        Platform::SceneObject& figure = engine.CreateObject("Figure", nullptr);
        animator = &figure.AddComponent<Platform::Animator>();
        animator->SetController(Controller());
        puppet = &figure.AddComponent<HumanPuppet>();
        puppet->animator = animator;
        log.Sink().Clear();
    }
    // A fired trigger reads as true through GetBool until it is consumed or reset. No test here
    // runs frames after firing one, so it stays readable until ResetTrigger.
    bool Pending(const char* trigger) const { return animator->GetBool(trigger); }

    Platform::Animator* animator = nullptr;
    HumanPuppet* puppet = nullptr;
};

TEST_F(HumanPuppetTest, ATriggerRecordFiresItsTriggerAtItsSpeed) {
    Data().allAnimationHumanInfos = Table({Record(Kind::Run, Param::Trigger, "run", 1.5f)});
    puppet->PlayAnimation(Kind::Run);
    EXPECT_TRUE(Pending("run"));
    EXPECT_FALSE(Pending("idle"));
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    // The form with a value plays a trigger the same way.
    animator->speed = 1;
    // With the speed put back to 1 and the trigger reset, the checks that follow can only be met
    // by the second call. The value passed there is false, which must not hold the trigger back.
    animator->ResetTrigger("run");
    puppet->PlayAnimation(Kind::Run, false);
    EXPECT_TRUE(Pending("run"));
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
}

TEST_F(HumanPuppetTest, ABoolRecordPlaysOnlyWithAValue) {
    Data().allAnimationHumanInfos = Table({Record(Kind::Run, Param::Bool, "walking", 2)});
    // 0.5 differs from the record's 2, so finding it unchanged after the refused play shows that
    // neither the bool nor the speed was written.
    animator->speed = 0.5f;
    puppet->PlayAnimation(Kind::Run);
    EXPECT_TRUE(HasLine(log.Sink(), HumanPuppet::kErrorNeedsBool, LogSeverity::Error));
    EXPECT_STREQ(HumanPuppet::kErrorNeedsBool, "This animation need a boolean parameter");
    EXPECT_FALSE(animator->GetBool("walking"));
    EXPECT_FLOAT_EQ(animator->speed, 0.5f);

    // The same record now goes through the form with a value: true sets the bool and applies speed
    // 2, and false clears the bool again.
    puppet->PlayAnimation(Kind::Run, true);
    EXPECT_TRUE(animator->GetBool("walking"));
    EXPECT_FLOAT_EQ(animator->speed, 2);
    puppet->PlayAnimation(Kind::Run, false);
    EXPECT_FALSE(animator->GetBool("walking"));
}

TEST_F(HumanPuppetTest, ARecordWithoutParameterAsksForItsSetUpInBothForms) {
    // With no records given, the slots keep Param::None. Each of the two forms logs the error
    // once, hence the count of 2.
    Data().allAnimationHumanInfos = Table({});
    puppet->PlayAnimation(Kind::Idle);
    puppet->PlayAnimation(Kind::Idle, true);
    EXPECT_EQ(CountLines(log.Sink(), "You need to setup animation Parameter in coreData", LogSeverity::Error), 2);
    EXPECT_FALSE(Pending("idle"));
}

TEST_F(HumanPuppetTest, AParameterTypeOutsideTheEnumerationIsOutOfRange) {
    // The cast puts a value into the record that matches no handled parameter type. Both forms
    // must throw rather than log, and the trigger named in the record must stay unfired.
    Data().allAnimationHumanInfos = Table({Record(Kind::Idle, static_cast<Param>(7), "idle")});
    EXPECT_THROW(puppet->PlayAnimation(Kind::Idle), std::out_of_range);
    EXPECT_THROW(puppet->PlayAnimation(Kind::Idle, true), std::out_of_range);
    EXPECT_FALSE(Pending("idle"));
    // A kind past the table's end is an authoring error too.
    Data().allAnimationHumanInfos.resize(2);
    // Cutting the table to two leaves indices 0 and 1. Run's record had Param::None, which would
    // only log, so the throw comes from the missing slot and not from the record's content.
    EXPECT_THROW(puppet->PlayAnimation(Kind::Run), std::out_of_range);
}

TEST_F(HumanPuppetTest, ARandomDanceIsPickedOnlyAmongTheDanceRecordsPresent) {
    // Slot 5 holds no dance: its record is of kind None.
    auto table = Table({Record(Kind::Dance1, Param::Trigger, "dance1"), Record(Kind::Dance3, Param::Trigger, "dance3")});
    // The slot keeps a working trigger but is no longer of a dance kind. A pick made by slot
    // position instead of by the record's kind would fire "dance2" and add a third key to the map.
    table[static_cast<size_t>(Kind::Dance2)] = Record(Kind::None, Param::Trigger, "dance2");
    Data().allAnimationHumanInfos = table;
    // A fixed seed makes the 200 draws, and so the counts below, the same on each run.
    Platform::Random::Seed(15);
    std::map<std::string, int> played;
    for (int i = 0; i < 200; ++i) {
        puppet->PlayAnimationRandomDance();
        for (const char* t : {"idle", "run", "dance1", "dance2", "dance3"})
            if (Pending(t)) {
                ++played[t];
                // Without the reset, a trigger fired once would still be pending in later rounds
                // and be counted again in each of them.
                animator->ResetTrigger(t);
            }
    }
    // The size is read before the lookups below, because operator[] on a map inserts a missing key
    // and would hide a dance that never came up.
    EXPECT_EQ(played.size(), 2u);
    // The sum of 200 over 200 rounds shows that no call went by without playing one of the two.
    EXPECT_EQ(played["dance1"] + played["dance3"], 200);
    // Uniform: each of the two comes up often.
    EXPECT_GT(played["dance1"], 60);
    // An even pick gives about 100 each with a standard deviation near 7, so 60 leaves a wide
    // margin.
    EXPECT_GT(played["dance3"], 60);
}

TEST_F(HumanPuppetTest, ARandomDancePlaysNothingWithoutADanceTriggerAndFailsOnAnUnknownType) {
    // An empty list still yields slots whose kinds are the dances, so those kinds are overwritten
    // by hand to leave nothing to choose from.
    Data().allAnimationHumanInfos = Table({});
    for (auto& r : Data().allAnimationHumanInfos)
        if (r.AnimationType == Kind::Dance1 || r.AnimationType == Kind::Dance2 || r.AnimationType == Kind::Dance3)
            r.AnimationType = Kind::None;
    EXPECT_EQ(InfoAnimationHuman::GetRandomDanceAnimation(), nullptr);
    puppet->PlayAnimationRandomDance();

    // Dance2 is left as the single candidate, so the outcome does not depend on the random draw.
    // Its record is a Bool, which a random dance passes over without playing or logging.
    Data().allAnimationHumanInfos = Table({Record(Kind::Dance2, Param::Bool, "walking")});
    for (auto& r : Data().allAnimationHumanInfos)
        if (r.AnimationType == Kind::Dance1 || r.AnimationType == Kind::Dance3) r.AnimationType = Kind::None;
    puppet->PlayAnimationRandomDance();
    EXPECT_FALSE(animator->GetBool("walking"));
    EXPECT_TRUE(log->entries.empty());

    // The same lone candidate now carries a type value that is not handled, and this time the call
    // throws instead of passing over it.
    Data().allAnimationHumanInfos[static_cast<size_t>(Kind::Dance2)].ParameterType = static_cast<Param>(3);
    EXPECT_THROW(puppet->PlayAnimationRandomDance(), std::out_of_range);
}

TEST_F(HumanPuppetTest, TheRagdollSwitchesTheAnimatorAndWarnsOfEmptySlots) {
    Platform::SceneObject& a = engine.CreateObject("A", nullptr);
    Platform::SceneObject& b = engine.CreateObject("B", nullptr);
    auto& bodyA = a.AddComponent<Platform::Rigidbody>();
    auto& bodyB = b.AddComponent<Platform::Rigidbody>();
    bodyA.SetKinematic(true);
    bodyB.SetKinematic(true);
    // The empty reference sits between the two bodies, so bodyB changing state shows that the walk
    // goes on past the gap.
    puppet->ragdollRigibodies = {&bodyA, Platform::Ref<Platform::Rigidbody>(), &bodyB};

    puppet->EnableRagdoll();
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_FALSE(bodyA.IsKinematic());
    EXPECT_FALSE(bodyB.IsKinematic());
    EXPECT_EQ(CountLines(log.Sink(), "There is an index of ragdollRigidbodies array empty", LogSeverity::Warning), 1);

    // Without asking, a disabled animator stays disabled.
    puppet->DisableRagdoll(false);
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_TRUE(bodyA.IsKinematic());
    EXPECT_TRUE(bodyB.IsKinematic());
    // The log is not cleared in between: one warning from enabling and one from disabling make 2.
    EXPECT_EQ(CountLines(log.Sink(), "There is an index of ragdollRigidbodies array empty", LogSeverity::Warning), 2);

    // Enabling first puts the bodies and the animator back into the ragdoll state, so the checks
    // after DisableRagdoll(true) see a real change.
    puppet->EnableRagdoll();
    puppet->DisableRagdoll(true);
    EXPECT_TRUE(animator->IsEnabled());
    EXPECT_TRUE(bodyA.IsKinematic());
}

TEST_F(HumanPuppetTest, AnEmptyRagdollIsLeftAloneEvenWhenAskedToRestartTheAnimator) {
    // The puppet has no ragdoll bodies at this point. DisableRagdoll then leaves the animator off
    // even though a restart was asked for.
    animator->SetEnabled(false);
    puppet->DisableRagdoll(true);
    EXPECT_FALSE(animator->IsEnabled());
    // A figure without animator switches its bodies all the same.
    Platform::SceneObject& a = engine.CreateObject("A", nullptr);
    auto& body = a.AddComponent<Platform::Rigidbody>();
    puppet->animator = Platform::Ref<Platform::Animator>();
    puppet->ragdollRigibodies = {&body};
    puppet->DisableRagdoll(true);
    // The flag is checked in both directions, so one of the two calls must have changed it
    // whatever state the body started in.
    EXPECT_TRUE(body.IsKinematic());
    puppet->EnableRagdoll();
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_TRUE(log->entries.empty());
}

}  // namespace
}  // namespace Core::Testing
