/*
 * Drives tweakable rows as a user would, pressing buttons and typing, and compares the input, the
 * shown value and the live field. Plus and minus change the input, apply parses it into the field,
 * and the shown value follows the field when the engine steps. Other tests follow the rows
 * themselves: which controls a type gets, how rows return to a pool and are used again, and what
 * happens on text that can't be parsed. The fixture supplies the manager and the mowers.
 */
#include <gtest/gtest.h>

#include "devtools/TweakableFixture.h"
#include "platform/scene/Objects.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;

TEST_F(TweakableTest, AFloatEditedWithPlusMinusAndApplyChangesTheLiveField) {
    Mower& mower = StartMower();
    TweakableDisplayer& row = Row(mower, "speed");
    EXPECT_EQ(row.inputType, EnumTweakableInputType::inputField);
    EXPECT_TRUE(row.addButton->Object().IsActiveSelf() && row.substractButton->Object().IsActiveSelf());
    EXPECT_EQ(row.GetInputValue(), "1");

    // An unset mark steps a float by 0.1.
    row.addButton->Press();
    EXPECT_EQ(row.GetInputValue(), "1.1");
    EXPECT_EQ(mower.speed, 1.0f);  // only apply writes
    row.applyButton->Press();
    EXPECT_EQ(mower.speed, 1.0f + 0.1f);
    // The second press starts from the input, now 1, while the field still holds 1.1. Two presses
    // therefore reach 0.9 before anything is applied.
    row.substractButton->Press();
    row.substractButton->Press();
    EXPECT_EQ(row.GetInputValue(), "0.9");
    row.applyButton->Press();
    EXPECT_EQ(mower.speed, 0.9f);
    // The shown value is refreshed by the frame, so a step is needed before reading it.
    engine.Step();
    EXPECT_EQ(row.currentValue->GetText(), "0.9");

    // A typed value, and a text that is no number: plus starts from 0.
    row.inputField->SetText("12.25");
    row.applyButton->Press();
    EXPECT_EQ(mower.speed, 12.25f);
    row.inputField->SetText("fast");
    row.addButton->Press();
    EXPECT_EQ(row.GetInputValue(), "0.1");
}

TEST_F(TweakableTest, AnIntStepsByItsDeltaAndAMarkOfTwoAndAHalfStepsFloatsByItAndIntsByTwo) {
    Mower& mower = StartMower();
    TweakableDisplayer& count = Row(mower, "count");
    // An int field with an unset mark steps by 1, from 41 to 42.
    count.addButton->Press();
    EXPECT_EQ(count.GetInputValue(), "42");
    count.applyButton->Press();
    EXPECT_EQ(mower.count, 42);
    count.substractButton->Press();
    count.substractButton->Press();
    EXPECT_EQ(count.GetInputValue(), "40");
    // The ends of the range hold.
    count.inputField->SetText("2147483647");
    // One more than the largest int would overflow, so the input stays at the limit instead of
    // wrapping to a negative number.
    count.addButton->Press();
    EXPECT_EQ(count.GetInputValue(), "2147483647");

    TweakableDisplayer& wide = Row(mower, "wide");
    wide.addButton->Press();
    EXPECT_EQ(wide.GetInputValue(), "2.5");
    TweakableDisplayer& steps = Row(mower, "steps");
    // The delta of 2.5 loses its fraction for an int field: 0 plus 2 gives 2.
    steps.addButton->Press();
    EXPECT_EQ(steps.GetInputValue(), "2");
    // A shared field marked with an int delta of 5.
    TweakableDisplayer& shared = Row(mower, "shared");
    // The delta was given as an int, but the field is a float: 3 plus 5 gives 8.
    shared.addButton->Press();
    EXPECT_EQ(shared.GetInputValue(), "8");
    shared.applyButton->Press();
    EXPECT_EQ(Mower::shared, 8);
    // The static field outlives this test, so its starting value is put back for the tests that
    // follow.
    Mower::shared = 3;
}

TEST_F(TweakableTest, EachKindOfFieldGetsItsInputAndItsTitle) {
    Mower& mower = StartMower("MowerNumberSeven");
    // Every marked field but the unmarked one has a row, in declaration order.
    const auto rows = manager.RowsOf(mower);
    // Thirteen fields are described and one of them has no mark, which leaves 12.
    ASSERT_EQ(rows.size(), 12u);
    // The object name and the class name are each cut to ten characters: MowerNumberSeven becomes
    // MowerNumbe and the qualified class name becomes Core::Test. The field name is kept whole,
    // which is what Row searches for.
    EXPECT_EQ(rows[0]->descripion->GetText(), "<color=#7a0000>(MowerNumbe)</color>\nCore::Test.<color=#ff00ff>speed</color>");
    EXPECT_EQ(rows[0]->inputField->Placeholder()->GetText(), "float");

    // One line per kind of field: its control, whether it has plus and minus, the type name in the
    // placeholder and the starting value. The double, the 64-bit and the unsigned field are typed
    // in without step buttons.
    const struct {
        const char* field;
        EnumTweakableInputType input;
        bool plusMinus;
        const char* typeName;
        const char* value;
    } cases[] = {
        {"count", EnumTweakableInputType::inputField, true, "int", "41"},
        {"on", EnumTweakableInputType::toggleButton, false, "bool", "True"},
        {"label", EnumTweakableInputType::inputField, false, "string", "lawn"},
        {"precise", EnumTweakableInputType::inputField, false, "double", "0.5"},
        {"big", EnumTweakableInputType::inputField, false, "long", "0"},
        {"positive", EnumTweakableInputType::inputField, false, "uint", "7"},
        {"mood", EnumTweakableInputType::dropDown, false, "enum", "Busy"},
        {"target", EnumTweakableInputType::inputField, false, "gameObject", ""},
    };
    for (const auto& c : cases) {
        TweakableDisplayer& row = Row(mower, c.field);
        EXPECT_EQ(row.inputType, c.input) << c.field;
        EXPECT_EQ(row.addButton->Object().IsActiveSelf(), c.plusMinus) << c.field;
        // These three checks together demand that exactly one of the controls is active, the one
        // that fits the type.
        EXPECT_EQ(row.inputField->Object().IsActiveSelf(), c.input == EnumTweakableInputType::inputField) << c.field;
        EXPECT_EQ(row.toggleButton->Object().IsActiveSelf(), c.input == EnumTweakableInputType::toggleButton) << c.field;
        EXPECT_EQ(row.dropdown->Object().IsActiveSelf(), c.input == EnumTweakableInputType::dropDown) << c.field;
        // The type name is set even on rows whose text field is hidden, such as those of the bool
        // and the enumeration.
        EXPECT_EQ(row.inputField->Placeholder()->GetText(), c.typeName) << c.field;
        EXPECT_EQ(row.currentValue->GetText(), c.value) << c.field;
        // GetInputValue reads the control in use, so toggles and dropdowns also answer with text,
        // here the same as the shown value.
        EXPECT_EQ(row.GetInputValue(), c.value) << c.field;
    }
}

TEST_F(TweakableTest, EnumerationsBoolsAndReferencesApplyAsTheirKindAllows) {
    Mower& mower = StartMower();
    TweakableDisplayer& mood = Row(mower, "mood");
    ASSERT_EQ(mood.dropdown->Options().size(), 3u);  // the value without a member has no option
    EXPECT_EQ(mood.dropdown->Options()[2].text, "Angry");
    // Option 2 is Angry, whose value is 3. Writing the option index into the field would give a
    // value without a member, so the choice has to be matched to its member.
    mood.dropdown->SetValue(2);
    mood.applyButton->Press();
    EXPECT_EQ(mower.mood, Mood::Angry);

    TweakableDisplayer& on = Row(mower, "on");
    EXPECT_TRUE(on.toggleButton->IsOn());
    on.toggleButton->SetIsOn(false);
    on.applyButton->Press();
    EXPECT_FALSE(mower.on);

    Platform::SceneObject& flag = Platform::SceneObject::Create("Flag");
    mower.target = &flag;
    engine.Step();
    TweakableDisplayer& target = Row(mower, "target");
    EXPECT_EQ(target.currentValue->GetText(), "Flag");
    target.inputField->SetText("Other");
    // A reference is shown by the name of its object, but applying a typed name leaves it pointing
    // at the same object.
    target.applyButton->Press();
    EXPECT_EQ(mower.target.Get(), &flag);
}

TEST_F(TweakableTest, ADestroyedComponentsRowsGoBackToThePool) {
    Mower& first = StartMower("First");
    Mower& second = StartMower("Second");
    // Taken before the destruction, because the manager no longer lists these rows under the mower
    // afterwards and the test still has to inspect them.
    const auto firstRows = manager.RowsOf(first);
    ASSERT_EQ(firstRows.size(), 12u);
    const size_t made = manager.RowsMade();
    EXPECT_EQ(manager.PoolSize(), 0u);

    Platform::Destroy(first.Object());
    // The checks come after a step, once the mower is gone and has unregistered itself.
    engine.Step();
    EXPECT_FALSE(manager.IsRegistered(first));
    EXPECT_EQ(manager.PoolSize(), 12u);
    for (TweakableDisplayer* r : firstRows) {
        EXPECT_FALSE(r->Object().IsActiveSelf());
        // A listener left on a pooled row would still act for the destroyed mower when the row
        // serves another component.
        EXPECT_EQ(r->applyButton->OnClick().ListenerCount(), 0u);
    }
    EXPECT_EQ(manager.RowsOf(second).size(), 12u);
    // A newcomer takes the free rows instead of making new ones.
    StartMower("Third");
    // The 12 rows set free are just what the third mower needs, so the pool is empty again and the
    // total is unchanged.
    EXPECT_EQ(manager.RowsMade(), made);
    EXPECT_EQ(manager.PoolSize(), 0u);
    // Unregistering what is not registered does nothing.
    manager.RemoveBehaviour(manager);
}

TEST_F(TweakableTest, ThePoolGrowsToTheMarkedFieldsAndAnUnsupportedTypeGetsNoRow) {
    Cart& cart = Platform::SceneObject::Create("Cart").AddComponent<Cart>();
    // Cart doesn't register itself, so the test does it.
    manager.AddBehaviour(cart);
    EXPECT_TRUE(log->Contains("type Platform::Vec3 cannot be set as tweakable", LogSeverity::Error));
    // The refused field costs just its own row; load still gets one.
    EXPECT_EQ(manager.RowsOf(cart).size(), 1u);
    EXPECT_EQ(manager.RowsMade(), 2u);  // a row for each marked field was made first
    EXPECT_EQ(manager.PoolSize(), 1u);
    // Twelve more fields with one row free: eleven rows more.
    Mower& mower = Platform::SceneObject::Create("Mower").AddComponent<Mower>();
    // The engine hasn't stepped since this mower was made, so it hasn't registered yet and this
    // call does it. One free row plus eleven new ones serve its 12 fields: 2 + 11 = 13 made.
    manager.AddBehaviour(mower);
    EXPECT_EQ(manager.RowsMade(), 13u);
    EXPECT_EQ(manager.RowsOf(mower).size(), 12u);
}

TEST_F(TweakableTest, RowsRefreshOnlyWhileTheListIsShown) {
    Mower& mower = StartMower();
    TweakableDisplayer& count = Row(mower, "count");
    // Hiding the list stops the refresh, not the component: the field is 99 while its row still
    // shows 41. The first step after showing the list again catches up.
    list.SetActive(false);
    mower.count = 99;
    engine.Step();
    EXPECT_EQ(count.currentValue->GetText(), "41");
    list.SetActive(true);
    engine.Step();
    EXPECT_EQ(count.currentValue->GetText(), "99");
    // The input keeps what was typed.
    EXPECT_EQ(count.GetInputValue(), "41");
}

TEST_F(TweakableTest, ASecondManagerRemovesItselfAndTheFirstStaysTheOne) {
    Platform::SceneObject& other = Platform::SceneObject::Create("Other");
    other.AddComponent<TweakableManager>();
    // The second manager is gone after this step, and inst still gives the first, so rows already
    // made keep their manager.
    engine.Step();
    EXPECT_EQ(TweakableManager::inst(), &manager);
    EXPECT_EQ(engine.FindAll<TweakableManager>().size(), 1u);
}

TEST_F(TweakableTest, ApplyRaisesTheParseErrorAndTheFieldKeepsItsValue) {
    Mower& mower = StartMower();
    TweakableDisplayer& count = Row(mower, "count");
    // The whole text must be a number. The leading 12 isn't accepted on its own.
    count.inputField->SetText("12a");
    const auto fields = TweakableManager::GetFields(mower);
    // Field 1 is count, since speed is described first. The direct call shows that the error comes
    // from the parsing and not from the button.
    EXPECT_THROW(TweakableManager::ChangeFieldValue(fields[1], mower, "12a"), std::invalid_argument);
    // Through the button the error reaches whoever pressed it (a click: the UI event system, which
    // logs it and goes on).
    EXPECT_THROW(count.applyButton->Press(), std::invalid_argument);
    // A well-formed number that is beyond the largest int, 2147483647, raises a different error
    // from text that is no number.
    count.inputField->SetText("99999999999");
    EXPECT_THROW(count.applyButton->Press(), std::out_of_range);
    // Both errors are raised before anything is written, so the field still has its starting
    // value.
    EXPECT_EQ(mower.count, 41);
}

}  // namespace
}  // namespace Core::Testing
