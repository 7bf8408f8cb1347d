// The currency manager on a real core scene: balances read from the persistent values, spending
// checked against them and reported through the event manager; gains report nothing.
#include <gtest/gtest.h>

#include "frame/support/CoreSceneFixture.h"
#include "platform/services/OutsideServices.h"
#include "progression/CurrencyManager.h"
#include "progression/CurrencyManagerImpl.h"

namespace Core::Testing {
namespace {

using ScriptsCore::Tools::CurrencyManager;
using ScriptsCore::Tools::CurrencyManagerImpl;
using S = EnumGamestatTypeStd;

// SetUp builds and loads the scene before each test body, so Currency() can dereference the
// manager without a check. It must not be called before LoadToEnd has run.
class CurrencyEventsTest : public CoreSceneFixture {
protected:
    CurrencyManager& Currency() { return *core->CurrencyManager(); }
    void SetUp() override {
        Build();
        LoadToEnd();
    }
};

TEST_F(CurrencyEventsTest, SpendingIsCheckedAgainstTheBalanceAndReported) {
    struct Case {
        const char* name;
        float balance;
        int spend;
        bool refused;
        float balanceAfter;
        // The values expected inside the event, whole numbers even where the balance has a
        // fraction. The refused row sends no event, so these two are not read for it.
        int oldValue, newValue;
    };
    // Take the fractional row: 9.7 reads as 9, so spending 9 is allowed. The stat keeps 0.7, while
    // the event says 9 before and 0 after. Spending 11 of 10 is refused and leaves 10.
    const Case cases[] = {
        {"the whole balance", 10, 10, false, 0, 10, 0},
        {"more than the balance", 10, 11, true, 10, 0, 0},
        {"a fractional balance reads down", 9.7f, 9, false, 0.7f, 9, 0},
        {"nothing", 4, 0, false, 4, 4, 4},
        {"a negative spend raises it", 4, -3, false, 7, 4, 7},
        {"thirty of a hundred", 100, 30, false, 70, 100, 70},
    };
    // All rows run on one scene, so events pile up from row to row. Each row therefore sets its
    // own balance and compares the event count with the one taken just before the spend.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stat(S::SoftCurrency).SetValueCurrentPersistent(c.balance);
        const int spentBefore = CountEvents("soft_currency_spent");
        if (c.refused) {
            try {
                Currency().SpendSoftCurrency(c.spend, "speed", "upgrade");
                FAIL() << "no error";
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "You can't spend more currency than you have");
            }
            EXPECT_EQ(CountEvents("soft_currency_spent"), spentBefore);
        } else {
            Currency().SpendSoftCurrency(c.spend, "speed", "upgrade");
            // Stops the test if no event came, since LastValueOf below would otherwise read an
            // earlier row's event or none.
            ASSERT_EQ(CountEvents("soft_currency_spent"), spentBefore + 1);
            const nlohmann::json& v = LastValueOf("soft_currency_spent");
            EXPECT_EQ(v["old_value"], c.oldValue);
            EXPECT_EQ(v["new_value"], c.newValue);
            EXPECT_EQ(v["reason"], "speed");
        }
        // Checked for both outcomes: a refused spend must leave the stat untouched, not just
        // throw.
        EXPECT_FLOAT_EQ(Stat(S::SoftCurrency).ValueCurrentPersistent(), c.balanceAfter);
        // The getter drops the fraction as the cast does, so a stored 0.7 is reported as 0.
        EXPECT_EQ(Currency().GetSoftCurrency(), static_cast<int>(c.balanceAfter));
    }
}

TEST_F(CurrencyEventsTest, TheHardCurrencyHasItsOwnStatAndEvent) {
    Stat(S::HardCurrency).SetValueCurrentPersistent(5);
    Currency().SpendHardCurrency(2, "skin", "cosmetic");
    EXPECT_EQ(Currency().GetHardCurrency(), 3);
    // The scene is fresh for this test, so the absolute counts hold: nothing under the soft name,
    // one under the hard one.
    EXPECT_EQ(CountEvents("soft_currency_spent"), 0);
    ASSERT_EQ(CountEvents("hard_currency_spent"), 1);
    EXPECT_EQ(LastValueOf("hard_currency_spent")["old_value"], 5);
    // A spend also reaches analytics as a resource event. The first text argument, "skin", arrives
    // as itemId and the second, "cosmetic", as itemType.
    const auto resources = Platform::OutsideServices::Of(engine).Recorder().CallsTo("analytics", "AddResourceEvent");
    ASSERT_EQ(resources.size(), 1u);
    EXPECT_EQ(resources[0].args["currency"], "HardCurrency");
    EXPECT_EQ(resources[0].args["itemType"], "cosmetic");
    EXPECT_EQ(resources[0].args["itemId"], "skin");
}

TEST_F(CurrencyEventsTest, GainingMovesBothValuesAndReportsNothing) {
    // Taken before any gain; the same size at the end proves that neither gain recorded an event.
    const size_t before = recorded.size();
    const float current = Stat(S::SoftCurrency).ValueCurrent();
    const float persistent = Stat(S::SoftCurrency).ValueCurrentPersistent();
    Currency().GainSoftCurrency(25);
    Currency().GainHardCurrency(1);
    // Current and persistent values must rise together by 25, because the balance is read from the
    // persistent one.
    EXPECT_EQ(Stat(S::SoftCurrency).ValueCurrent(), current + 25);
    EXPECT_EQ(Stat(S::SoftCurrency).ValueCurrentPersistent(), persistent + 25);
    EXPECT_EQ(Currency().GetHardCurrency(), 1);
    EXPECT_EQ(recorded.size(), before);
}

TEST_F(CurrencyEventsTest, EveryPartIsNeeded) {
    InfoGamestat& soft = Stat(S::SoftCurrency);
    InfoGamestat& hard = Stat(S::HardCurrency);
    auto* events = core->EventManager();
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // three would have different types and could not share one braced list. Each one replaces a
    // different constructor argument with null.
    for (auto make : {+[](decltype(events), InfoGamestat*, InfoGamestat*h) { return CurrencyManagerImpl(nullptr, h, h); },
                      +[](decltype(events) e, InfoGamestat*, InfoGamestat*h) { return CurrencyManagerImpl(e, nullptr, h); },
                      +[](decltype(events) e, InfoGamestat*s, InfoGamestat*) { return CurrencyManagerImpl(e, s, nullptr); }}) {
        try {
            (void)make(events, &soft, &hard);
            // Reached only if the constructor accepted the null; ADD_FAILURE records that and lets
            // the remaining cases run.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Object is null");
        }
    }
}

}  // namespace
}  // namespace Core::Testing
