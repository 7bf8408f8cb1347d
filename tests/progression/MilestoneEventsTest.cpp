// The milestones wired by the core game: the followed gamestat drives them and each reached
// milestone sends the level-progress or level-score event, which reads the value from before the
// change that crossed it.
#include <gtest/gtest.h>

#include <vector>

#include "frame/support/CoreSceneFixture.h"
#include "progression/AdvancementConstant.h"

namespace Core::Testing {
namespace {

using ScriptsCore::Tools::AdvancementConstant;
using ScriptsCore::Tools::AdvancementMetric;

// Drives the level-progress and score gamestats through a loaded core scene and checks the
// advancement events that end up in `recorded`. A test either sets setUpAdvancement in Build or
// calls SetupAdvancementStrategy after the load; in the second case OnNewGame and two frames
// follow before a gamestat changes. ProgressSent keeps the order of sending, so its result can be
// compared with a list of milestones entry by entry.
class MilestoneEventsTest : public CoreSceneFixture {
protected:
    // Every level_progress value the progress events carried.
    std::vector<float> ProgressSent() const {
        std::vector<float> values;
        for (const RecordedEvent& e : recorded)
            if (e.type == "level_progress_change") values.push_back(e.value["level_progress"].get<float>());
        return values;
    }
};

TEST_F(MilestoneEventsTest, ALevelPlayedThroughSendsOneProgressEventAtEachDefaultMilestone) {
    Build([](RecordingGameManager& g, CoreData&) { g.setUpAdvancement = true; });
    LoadToEnd();
    // Steps of 0.001 put the value before each crossing one step below the milestone, which the
    // 0.001f in the expectation below relies on.
    for (int i = 1; i <= 1000; ++i) InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, i / 1000.0f);
    const std::vector<float> sent = ProgressSent();
    const std::vector<float>& milestones = AdvancementConstant::DEFAULT_PROGRESS_ADVANCEMENT_STRATEGY;
    ASSERT_EQ(sent.size(), milestones.size());
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_NEAR(sent[i], milestones[i] - 0.001f, 1e-5f) << "the event reads the progress before the crossing";
    EXPECT_EQ(CountEvents("level_score_change"), 0);
}

TEST_F(MilestoneEventsTest, AGivenListKeepsItsOwnStep) {
    Build();
    LoadToEnd();
    core->SetupAdvancementStrategy(AdvancementMetric::Progress, std::vector<float>{0.5f}, 0.25f);
    core->OnNewGame();
    engine.RunFrames(2);
    // The list ends at 0.5 and the step of 0.25 carries on from there, so 0.5, 0.75 and 1.0 are
    // crossed. The values before those changes are 0.4, 0.6 and 0.9.
    for (float p : {0.4f, 0.5f, 0.6f, 0.75f, 0.9f, 1.0f}) InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, p);
    EXPECT_EQ(ProgressSent(), (std::vector<float>{0.4f, 0.6f, 0.9f}));
}

TEST_F(MilestoneEventsTest, TheScoreMetricSendsScoreEvents) {
    Build();
    LoadToEnd();
    core->SetupAdvancementStrategy(AdvancementMetric::Score, std::nullopt, 0);
    core->OnNewGame();
    engine.RunFrames(2);
    InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Score, 0.5f);
    InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Score, 6.5f);  // 7: milestone 5
    InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Score, 2);     // 9: below 10
    // The jump from 9 to 200 passes 10 and the rest of the list at once, yet it adds a single
    // event to the one sent at 7.
    InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Score, 191);   // 200: beyond the list
    EXPECT_EQ(CountEvents("level_score_change"), 2);
    EXPECT_EQ(CountEvents("level_progress_change"), 0);
}

}  // namespace
}  // namespace Core::Testing
