// The lawncrew program headless against the development event sink running inside the test:
// what a run delivers, and a run whose events wait in the journal while the sink is down and leave
// with the next run once it is up.
#include <gtest/gtest.h>

#include "support/RunProgram.h"

#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/net/NetTestSupport.h"
#include "platform/storage/Files.h"
#include "publishing/events/EventJournal.h"
#include "support/TempFolder.h"
#include "tools/event_sink/EventSink.h"

namespace {

using LawnCrew::EventSink::EventSink;
using LawnCrew::EventSink::SinkOptions;
using ScriptsCore::Tools::Events::Event;
using ScriptsCore::Tools::Events::EventJournal;
using ScriptsCore::Tools::Events::JournalEntry;

// An exit code of -1 stands until a run has filled the result in.
struct RunResult {
    int exitCode = -1;
    nlohmann::json report;
};

// Blocks until the program ends. The JSON report is taken from standard output, so the log on
// standard error is redirected to `logFile` to keep it out of the parsed text. `args` joins the
// command line unquoted, so paths in it must not contain spaces.
RunResult Lawncrew(const std::string& args, const std::string& logFile = "/dev/null") {
    const Platform::Testing::ProgramRun run =
        Platform::Testing::RunProgram(std::string(LAWNCREW_EXE) + " --headless --report json " + args + " 2>" + logFile);
    // With exceptions turned off, output that is not JSON gives a discarded value; a test then
    // fails on its own check of the report instead of on a parse exception.
    return {run.exitCode, nlohmann::json::parse(run.out, nullptr, false)};
}

class LawncrewEventsTest : public ::testing::Test {
protected:
    // The sink is up before the test body starts. Start is checked with EXPECT because gtest's
    // ASSERT macros return from the function, which a constructor does not allow.
    LawncrewEventsTest() {
        SinkOptions options;
        // Port 0 lets the system pick a free port, so tests running side by side do not collide;
        // the real one is read back through Url() and Port().
        options.port = 0;
        options.quiet = true;
        options.outFile = (dir / "events.jsonl").string();
        sink = std::make_unique<EventSink>(options);
        std::string error;
        EXPECT_TRUE(sink->Start(error)) << error;
    }

    // Every event the sinks kept, in the order received.
    std::vector<nlohmann::json> SinkEvents() const {
        std::vector<nlohmann::json> events;
        // `restarted` is null except in the test that restarts the sink, hence the null check. Its
        // batches come after those of the first sink, which keeps the order of arrival.
        for (const EventSink* s : {sink.get(), restarted.get()})
            if (s)
                for (const std::string& batch : s->Batches()) {
                    const nlohmann::json document = nlohmann::json::parse(batch);
                    for (const auto& e : document["events"]) events.push_back(e);
                }
        return events;
    }
    // What the event journal holds now, read without the side effects of the game's own reading.
    size_t EventsOnDisk() const { return FileEvents().size(); }
    std::vector<Event> FileEvents() const {
        std::vector<Event> events;
        for (JournalEntry& e : EventJournal::Read(dir / "data" / EventJournal::kFileName).live)
            events.push_back(std::move(e.event));
        return events;
    }
    // A subfolder, so the sink's output and the run log in `dir` do not mix with the game's own
    // files.
    std::string DataDir() const { return (dir / "data").string(); }

    // Declared before the sinks and so destroyed after them: their output files lie in this
    // folder.
    Platform::Testing::TempFolder dir;
    std::unique_ptr<EventSink> sink;
    std::unique_ptr<EventSink> restarted;  // the sink started again on the first one's port
};

TEST_F(LawncrewEventsTest, AHeadlessRunDeliversItsStartToTheSink) {
    const RunResult run = Lawncrew("--frames 600 --data-dir " + DataDir() + " --event-endpoint " + sink->Url());
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.report.is_object());
    std::vector<std::string> types;
    for (const auto& e : SinkEvents()) types.push_back(e["event_type"]);
    for (const char* type : {"app_ids", "advertising_id", "application_start", "start_level"})
        EXPECT_NE(std::find(types.begin(), types.end(), type), types.end()) << type;
    EXPECT_EQ(sink->RejectedCount(), 0u) << "every batch had the publisher's headers and shape";
    // Compares the game's own count with the sink's, so a batch counted as sent but not kept, or
    // kept twice, shows up.
    EXPECT_EQ(run.report["events_sent"].get<size_t>(), sink->EventCount());
    // Whatever had not left by the end waits in the file.
    EXPECT_EQ(run.report["events_persisted"].get<size_t>(), FileEvents().size());
}

TEST_F(LawncrewEventsTest, EventsWaitOnDiskWhileTheSinkIsDownAndLeaveOnceItIsUp) {
    Platform::Testing::RefusingPort down;
    const RunResult first = Lawncrew("--frames 600 --data-dir " + DataDir() + " --event-endpoint " + down.Url("/ev"));
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.report["events_sent"], 0);
    const std::vector<Event> waiting = FileEvents();
    EXPECT_EQ(first.report["events_persisted"].get<size_t>(), waiting.size());
    std::set<std::string> waitingTypes;
    // Type and timestamp together identify an event across the two runs. The first long field is
    // compared below with the `local_ts_millis` that the sink received.
    std::set<std::pair<std::string, std::int64_t>> waitingIds;
    for (const Event& e : waiting) {
        waitingTypes.emplace(e.EventType());
        waitingIds.emplace(std::string(e.EventType()), e.LongFields().at(0).second);
    }
    for (const char* type : {"app_ids", "advertising_id", "application_start", "start_level"})
        EXPECT_TRUE(waitingTypes.count(type)) << type;

    // The same data directory as the first run, so this run finds the journal that one left
    // behind.
    const RunResult second = Lawncrew("--frames 600 --data-dir " + DataDir() + " --event-endpoint " + sink->Url());
    ASSERT_EQ(second.exitCode, 0);
    // At least, not exactly: the second run also sends events of its own.
    EXPECT_GE(second.report["events_sent"].get<size_t>(), waiting.size());
    size_t delivered = 0;
    // Each delivered event adds 1 if its type and time belong to the first run, otherwise 0. With
    // five ids waiting the sum must be 5; a lost event makes it smaller and a repeated one larger.
    for (const auto& e : SinkEvents())
        delivered += waitingIds.count({e["event_type"].get<std::string>(), e["local_ts_millis"].get<std::int64_t>()});
    EXPECT_EQ(delivered, waitingIds.size()) << "every event kept by the first run reached the sink";
    EXPECT_EQ(second.report["events_persisted"].get<size_t>(), FileEvents().size());
}

TEST_F(LawncrewEventsTest, OfflineNothingLeavesAndABadEndpointIsRefused) {
    // The sink is running and its address is passed in, so the zero batches below come from the
    // offline flag and not from a failed connection.
    const RunResult offline = Lawncrew("--offline --frames 300 --data-dir " + DataDir() + " --event-endpoint " + sink->Url());
    ASSERT_EQ(offline.exitCode, 0);
    EXPECT_EQ(offline.report["events_sent"], 0);
    EXPECT_GT(offline.report["events_persisted"].get<size_t>(), 0u);
    EXPECT_EQ(sink->BatchCount(), 0u);
    // Plain http to an outside host, a scheme other than http or https, and a user name in front
    // of the host: each must end the program with exit code 2.
    for (const char* bad : {"http://example.com/ev", "ftp://127.0.0.1/ev", "https://user@host/ev"})
        EXPECT_EQ(Lawncrew(std::string("--event-endpoint ") + bad).exitCode, 2) << bad;
}

TEST_F(LawncrewEventsTest, ABotRunLosesNothingWhileTheSinkIsStoppedAndStartedAgain) {
    const std::string logFile = (dir / "run.log").string();
    // The game thread writes `run` before it sets this flag, and the test reads `run` after the
    // join, so `run` itself needs no lock.
    std::atomic<bool> finished = false;
    RunResult run;
    std::thread game([&] {
        run = Lawncrew("--bot --levels 2 --frames 60000 --data-dir " + DataDir() + " --event-endpoint " + sink->Url(), logFile);
        finished = true;
    });
    // The sink goes down once it has a batch, and comes back once a failed batch is in the file.
    bool stopped = false;
    // Polls every 5 ms and takes two steps, once each and in this order: stop the sink, then start
    // the second one. If the game ends before both have happened, `restarted` stays null and the
    // check after the join reports it.
    while (!finished) {
        if (!stopped && sink->BatchCount() > 0) {
            sink->Stop();
            stopped = true;
        } else if (stopped && !restarted && EventsOnDisk() > 0) {
            SinkOptions options;
            // The game was given its endpoint on the command line, so the new sink must take the
            // same port to be found. It writes to another file, leaving the first sink's output
            // alone.
            options.port = sink->Port();
            options.quiet = true;
            options.outFile = (dir / "events-again.jsonl").string();
            restarted = std::make_unique<EventSink>(options);
            std::string error;
            EXPECT_TRUE(restarted->Start(error)) << error;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Join before the first ASSERT: a failing one returns from the test, and destroying a thread
    // that is still joinable ends the whole test program.
    game.join();
    ASSERT_EQ(run.exitCode, 0);
    // The type is checked first because get<int>() throws on a value that is not a number.
    ASSERT_TRUE(run.report["levels_completed"].is_number_integer()) << "no levels_completed in the report: " << run.report;
    ASSERT_GE(run.report["levels_completed"].get<int>(), 2) << "the bot did not finish two levels in 60000 frames";
    ASSERT_TRUE(restarted) << "no batch failed while the sink was down";

    // Every event the game sent (one log line each) reached a sink or waits in the file.
    std::map<std::string, int> sent, arrived;
    std::ifstream lines(logFile);
    const std::string mark = "..::Event Send::..";
    // The rest of the line after the mark is the event type: a line ending in "..::Event
    // Send::..end_level" adds one to sent["end_level"].
    for (std::string line; std::getline(lines, line);)
        if (const size_t at = line.find(mark); at != std::string::npos) ++sent[line.substr(at + mark.size())];
    for (const auto& e : SinkEvents()) ++arrived[e["event_type"].get<std::string>()];
    for (const Event& e : FileEvents()) ++arrived[std::string(e.EventType())];
    // Equal counts for each type rule out both loss and duplication. If two end_level events were
    // logged, one at a sink and one in the file match; one of them in both places would make
    // three.
    EXPECT_EQ(arrived, sent);
    // operator[] inserts a zero for a type that is absent, so these lookups must come after the
    // two maps have been compared.
    for (const char* type : {"app_ids", "advertising_id", "application_start", "start_level", "end_level"})
        EXPECT_GT(sent[type], 0) << type;
    EXPECT_GE(sent["end_level"], 2);
    EXPECT_EQ(run.report["events_sent"].get<size_t>(), SinkEvents().size());
    EXPECT_EQ(run.report["events_persisted"].get<size_t>(), FileEvents().size());
}

}  // namespace
