// The advancement milestones on their own: the set-up checks, the walk through the listed
// milestones, the steps beyond the list, and one notification per update that reaches one.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "progression/AdvancementConstant.h"
#include "progression/AdvancementEventManagerImpl.h"

namespace ScriptsCore::Tools {
namespace {

// Holds the arguments of one notification, so that a test can check the number, order and content
// of the calls afterwards.
struct Notice {
    AdvancementMetric metric;
    float milestone;
    float value;
};

class AdvancementEventManagerTest : public ::testing::Test {
protected:
    // Subscribes once, before any Init. The tests that call Init several times rely on this
    // subscription staying in place.
    AdvancementEventManagerTest() {
        manager.SubscribeOnMetricStepPassed([this](AdvancementMetric m, float milestone, float value) {
            notices.push_back({m, milestone, value});
        });
    }
    // Reset has to follow Init, because Init alone keeps the pending milestone of the previous
    // run. With both, the walk starts again at the first listed milestone.
    void InitAndReset(AdvancementMetric metric, const std::vector<float>& milestones, float step) {
        manager.Init(metric, milestones, step);
        manager.Reset();
    }
    void ProgressDefaults() {
        InitAndReset(AdvancementMetric::Progress, AdvancementConstant::DEFAULT_PROGRESS_ADVANCEMENT_STRATEGY,
                     AdvancementConstant::DEFAULT_PROGRESS_STEP);
    }
    void ScoreDefaults() {
        InitAndReset(AdvancementMetric::Score, AdvancementConstant::DEFAULT_SCORE_ADVANCEMENT_STRATEGY,
                     AdvancementConstant::DEFAULT_SCORE_STEP);
    }
    // The update notifies exactly once, with the milestone it reached, and leaves `next` pending.
    void ExpectReached(float value, float last, float next) {
        const size_t before = notices.size();
        manager.UpdateMetric(value);
        // Stops here when nothing was sent, since back() on an empty list is undefined. The values
        // below are compared with FLOAT_EQ because milestones beyond the list are computed with
        // float steps.
        ASSERT_EQ(notices.size(), before + 1) << "value " << value;
        EXPECT_FLOAT_EQ(notices.back().milestone, last) << "value " << value;
        EXPECT_FLOAT_EQ(notices.back().value, value);
        EXPECT_FLOAT_EQ(manager.LastMilestone(), last) << "value " << value;
        EXPECT_FLOAT_EQ(manager.NextMilestone(), next) << "value " << value;
    }
    void ExpectNothing(float value) {
        const size_t before = notices.size();
        manager.UpdateMetric(value);
        EXPECT_EQ(notices.size(), before) << "value " << value;
    }

    AdvancementEventManagerImpl manager;
    std::vector<Notice> notices;
};

TEST_F(AdvancementEventManagerTest, InitRefusesBadMilestonesWithItsMessagesInOrder) {
    struct Case {
        std::vector<float> milestones;
        float step;
        const char* message;
    };
    // The first case has two faults, a negative step and a leading 0, and so pins down which one
    // is reported. Equal neighbours such as 0.1 and 0.1 count as unordered.
    const Case cases[] = {
        {{0, 0.5f}, -0.1f, "You can't have a negative milestone step set"},  // the step is checked first
        {{0, 0.5f}, 0.1f, "First milestone can't be 0"},
        {{0.1f, 0.1f}, 0.1f, "You can't have unordered milestone list"},
        {{0.1f, 0.5f, 0.3f}, 0.1f, "You can't have unordered milestone list"},
        {{}, 0.1f, "You can't have an empty milestone list"},
    };
    for (const Case& c : cases) {
        // A new manager for each case makes sure that IsInit is false because of this refusal and
        // owes nothing to an earlier case.
        AdvancementEventManagerImpl m;
        try {
            m.Init(AdvancementMetric::Progress, c.milestones, c.step);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_FALSE(m.IsInit()) << c.message;
    }
}

TEST_F(AdvancementEventManagerTest, UpdateAndResetBeforeInitFail) {
    for (auto call :
         {+[](AdvancementEventManagerImpl& m) { m.UpdateMetric(0.5f); }, +[](AdvancementEventManagerImpl& m) { m.Reset(); }}) {
        try {
            call(manager);
            ADD_FAILURE() << "no error before Init";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "You must call Init() before any other method");
        }
    }
    EXPECT_TRUE(notices.empty());
}

TEST_F(AdvancementEventManagerTest, ProgressBelowTheFirstMilestoneSendsNothing) {
    ProgressDefaults();
    EXPECT_FLOAT_EQ(manager.NextMilestone(), 0.01f);
    ExpectNothing(0.005f);
    ExpectReached(0.03f, 0.01f, 0.05f);
    EXPECT_EQ(notices.back().metric, AdvancementMetric::Progress);
}

TEST_F(AdvancementEventManagerTest, AJumpOverSeveralMilestonesNotifiesOnceWithTheHighestReached) {
    ProgressDefaults();
    ExpectReached(0.3f, 0.2f, 0.5f);  // from 0: 0.01, 0.05, 0.1 and 0.2 passed at once
    ProgressDefaults();
    // Here the jump starts partway: 0.01 is already behind, and moving to 0.3 passes 0.05, 0.1 and
    // 0.2 with a single notice for 0.2.
    ExpectReached(0.04f, 0.01f, 0.05f);
    ExpectReached(0.3f, 0.2f, 0.5f);
}

TEST_F(AdvancementEventManagerTest, TheLastListedMilestoneContinuesWithTheStep) {
    ProgressDefaults();
    ExpectReached(0.9f, 0.9f, 0.95f);
    // 0.95 is the last listed milestone, so the next one is 0.95 plus the step of 0.1. That is why
    // neither 0.97 nor 1.0 sends anything.
    ExpectReached(0.95f, 0.95f, 1.05f);
    ExpectNothing(0.97f);
    ExpectNothing(1.0f);
    ExpectReached(1.2f, 1.15f, 1.25f);  // beyond the list: 1.05, then every 0.1
}

TEST_F(AdvancementEventManagerTest, GradualProgressNotifiesAtEveryDefaultMilestoneAndAResetStartsAgain) {
    // The second pass shows that a reset makes every milestone due again, as at the start of
    // another level.
    for (int level = 0; level < 2; ++level) {
        ProgressDefaults();
        notices.clear();
        // Steps of 0.001 are finer than the gaps between the milestones, so no update passes two
        // at once and each gets its own notice. The run ends at 1.0, below the first computed
        // milestone of 1.05.
        for (int i = 0; i <= 1000; ++i) manager.UpdateMetric(static_cast<float>(i) / 1000.0f);
        std::vector<float> reached;
        for (const Notice& n : notices) reached.push_back(n.milestone);
        const std::vector<float>& expected = AdvancementConstant::DEFAULT_PROGRESS_ADVANCEMENT_STRATEGY;
        ASSERT_EQ(reached.size(), expected.size()) << "level " << level;
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(reached[i], expected[i]);
    }
}

TEST_F(AdvancementEventManagerTest, ScoreStepsStartFromThePendingMilestone) {
    ScoreDefaults();
    ExpectReached(7, 5, 10);
    // The jump from 7 to 60 passes several milestones but reports only 50, which leaves 100
    // pending.
    ExpectReached(60, 50, 100);
    ExpectReached(101, 100, 130);
    ExpectReached(130, 130, 160);
    ScoreDefaults();
    ExpectReached(15, 10, 20);
    // The step is counted from the milestone pending before the jump, not from the end of the
    // list. With 20 pending, 20 + 6 * 30 = 200 is reached exactly; counting from 100 would have
    // given 190 and then 220.
    ExpectReached(200, 200, 230);  // 20 plus multiples of 30
}

TEST_F(AdvancementEventManagerTest, ASingleMilestoneIsFollowedByItsStep) {
    InitAndReset(AdvancementMetric::Score, {40}, 25);
    ExpectNothing(39);
    // Reaching a milestone exactly counts as passing it, and the next one is 40 + 25 = 65.
    ExpectReached(40, 40, 65);
}

TEST_F(AdvancementEventManagerTest, WithoutAStepTheListEndIsFinal) {
    InitAndReset(AdvancementMetric::Progress, {0.5f}, 0);
    // A step of 0 is accepted, since only negative steps are refused. The next milestone is then
    // infinity, which no finite value can reach, so the walk is over.
    ExpectReached(0.6f, 0.5f, std::numeric_limits<float>::infinity());
    ExpectNothing(5.0f);
}

TEST_F(AdvancementEventManagerTest, AHugeJumpBeyondTheListEndsOnTheStepGrid) {
    ScoreDefaults();
    // From the pending milestone 1 the grid gives 1 + 33333 * 30 = 999991 as the last one reached
    // and 1000021 as the next. All those steps still add up to one notice.
    manager.UpdateMetric(1e6f);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_LE(manager.LastMilestone(), 1e6f);
    EXPECT_GT(manager.NextMilestone(), 1e6f);
    // Floats near one million are 0.0625 apart, so the grid points may be slightly rounded; the
    // tolerance of 0.5 allows for that.
    EXPECT_NEAR(manager.NextMilestone() - manager.LastMilestone(), 30, 0.5);
    EXPECT_NEAR(std::fmod(manager.LastMilestone() - 1, 30), 0, 0.5);  // 1 plus multiples of 30
}

TEST_F(AdvancementEventManagerTest, InitKeepsThePendingMilestoneUntilTheNextReset) {
    ProgressDefaults();
    ExpectReached(0.3f, 0.2f, 0.5f);
    // Init during a run replaces the settings but not the position in the list, so 0.5 is still
    // pending. Only Reset goes back to 0.01 and clears the last milestone.
    manager.Init(AdvancementMetric::Progress, AdvancementConstant::DEFAULT_PROGRESS_ADVANCEMENT_STRATEGY, 0.1f);
    EXPECT_FLOAT_EQ(manager.NextMilestone(), 0.5f);
    manager.Reset();
    EXPECT_FLOAT_EQ(manager.NextMilestone(), 0.01f);
    EXPECT_FLOAT_EQ(manager.LastMilestone(), 0);
    EXPECT_FLOAT_EQ(manager.CurrentMetricValue(), 0.3f);  // a reset leaves it
}

}  // namespace
}  // namespace ScriptsCore::Tools
