// The lawn game's milestones in a real run: the headless bot plays one level against an event sink
// inside the test; what the sink received and what waits in the journal hold one level-progress
// event at each default milestone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "progression/AdvancementConstant.h"
#include "publishing/events/EventJournal.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"
#include "tools/event_sink/EventSink.h"

namespace {

using LawnCrew::EventSink::EventSink;
using LawnCrew::EventSink::SinkOptions;

TEST(LawncrewMilestonesTest, ABotLevelSendsAProgressEventAtEachDefaultMilestone) {
    Platform::Testing::TempFolder dir;
    SinkOptions options;
    options.port = 0;
    options.quiet = true;
    options.outFile = (dir / "events.jsonl").string();
    EventSink sink(options);
    std::string error;
    ASSERT_TRUE(sink.Start(error)) << error;

    const Platform::Testing::ProgramRun run = Platform::Testing::RunProgram(
        std::string(LAWNCREW_EXE) + " --headless --report json --bot --levels 1 --frames 30000" + " --data-dir " +
        (dir / "data").string() + " --event-endpoint " + sink.Url() + " 2>/dev/null");
    ASSERT_EQ(run.exitCode, 0);
    const nlohmann::json report = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << run.out;
    ASSERT_EQ(report["levels_completed"], 1) << "the bot did not finish its level";

    // Events sent in the last moments wait in the journal for the next run.
    std::vector<float> progressSent;
    std::vector<float> progressAtEnd;  // of each completed level
    auto note = [&](const std::string& type, const std::string& value) {
        const nlohmann::json fields = nlohmann::json::parse(value, nullptr, false);
        // The run may go on into the next level for a few frames: its events are not this level's.
        if (type == "level_progress_change" && progressAtEnd.empty())
            progressSent.push_back(fields["level_progress"].get<float>());
        if (type == "end_level" && fields["win"] == true) progressAtEnd.push_back(fields["level_progress"].get<float>());
    };
    size_t delivered = 0;
    for (const std::string& batch : sink.Batches()) {
        const nlohmann::json document = nlohmann::json::parse(batch);
        for (const auto& e : document["events"]) {
            ++delivered;
            note(e["event_type"].get<std::string>(), e["value"].get<std::string>());
        }
    }
    EXPECT_EQ(report["events_sent"].get<size_t>(), delivered);
    const auto waiting =
        ScriptsCore::Tools::Events::EventJournal::Read(dir / "data" / ScriptsCore::Tools::Events::EventJournal::kFileName);
    EXPECT_EQ(report["events_persisted"].get<size_t>(), waiting.live.size());
    for (const auto& entry : waiting.live) note(std::string(entry.event.EventType()), std::string(entry.event.Value()));

    // The bot ends the level with the next-level button, shown at 95 % of the blades counted; the
    // progress follows the count a frame late, so the level may end just below the last milestone.
    ASSERT_EQ(progressAtEnd.size(), 1u);
    ASSERT_GE(progressAtEnd[0], 0.9f);
    std::vector<float> milestones;
    for (float m : ScriptsCore::Tools::AdvancementConstant::DEFAULT_PROGRESS_ADVANCEMENT_STRATEGY)
        if (m <= progressAtEnd[0]) milestones.push_back(m);
    // Each event reads the progress from just before the change that reached its milestone.
    ASSERT_EQ(progressSent.size(), milestones.size())
        << "one event per default milestone in one level; got " << nlohmann::json(progressSent) << " report " << report;
    float previous = 0;
    for (size_t i = 0; i < milestones.size(); ++i) {
        EXPECT_GE(progressSent[i], previous) << i;
        EXPECT_LT(progressSent[i], milestones[i]) << i;
        previous = milestones[i];
    }
}

}  // namespace
