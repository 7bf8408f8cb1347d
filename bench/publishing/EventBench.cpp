// The costs of the event path that do not depend on the frame: a full batch to JSON, the event
// file rewritten with a full list, building one stamped event, the journal's writer putting
// events on disk, and its compaction of a full backlog.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "publishing/events/Event.h"
#include "publishing/events/EventFileCodec.h"
#include "publishing/events/EventJournal.h"
#include "publishing/events/GameEventStorage.h"
#include "support/TempFolder.h"

namespace {

using ScriptsCore::Tools::Events::Event;
using ScriptsCore::Tools::Events::EventFileCodec;
using ScriptsCore::Tools::Events::EventJournal;
using ScriptsCore::Tools::Events::GameEventStorage;

// The longest value the game sends (an end of level), and a short one (a progress step).
const std::string kEndLevel =
    R"({"app_key":"demo_prototype_app","levelId":12,"win":true,"level_progress":1.0,"level_score":0.0,)"
    R"("level_obstacle":0,"level_bonus":0,"total_soft_currency":1840,"total_hard_currency":0,"fps":60,)"
    R"("total_played_game":14,"total_app_time":1234.567,"total_played_time":987.6543,"level_time":84.25,)"
    R"("total_nb_obstacle":0,"total_nb_bonus":0,"game_mode":"classic"})";
const std::string kProgress = R"({"app_key":"demo_prototype_app","levelId":12,"level_progress":0.25})";

// As the sender stamps an event: the same fields, in the same order, the builder then moved in.
Event Stamped(const std::string& type, const std::string& value, std::int64_t ts) {
    Event::Builder b(type, value);
    b.Put("installation_id", "0f8fad5b-d9cb-469f-a165-70867728950e")
        .Put("local_ts_millis", ts)
        .Put("online", true)
        .Put("vendor_id", "android-vendor-id")
        .Put("trakli_id", "6e0d2c1a-53a3-4f55-9d4e-2b8c7f1e0a94");
    return std::move(b).Build();
}

// Every event an end of level (the worst case), or one in four (a run's usual mix).
std::vector<Event> FullList(bool allEndLevel) {
    std::vector<Event> events;
    for (int i = 0; i < 500; ++i) {
        const bool end = allEndLevel || i % 4 == 0;
        events.push_back(Stamped(end ? "end_level" : "level_progress_change", end ? kEndLevel : kProgress, 1735000000000 + i));
    }
    return events;
}

// A batch as the sender makes it: 500 events built from their fields (type, value, the stamps),
// then joined into the body.
void BM_BatchOf500ToJson(benchmark::State& state) {
    const bool allEndLevel = state.range(0) == 1;
    size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<Event> events = FullList(allEndLevel);
        std::string body = Event::ToJson(events);
        bytes = body.size();
        benchmark::DoNotOptimize(body.data());
    }
    state.counters["body_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_BatchOf500ToJson)->Arg(0)->Arg(1)->ArgNames({"all_end_level"})->Unit(benchmark::kMicrosecond);

// The join alone, of events whose JSON was written when they were made.
void BM_JoinOf500PreparedEvents(benchmark::State& state) {
    const std::vector<Event> events = FullList(state.range(0) == 1);
    for (auto _ : state) {
        std::string body = Event::ToJson(events);
        benchmark::DoNotOptimize(body.data());
    }
}
BENCHMARK(BM_JoinOf500PreparedEvents)->Arg(0)->Arg(1)->ArgNames({"all_end_level"})->Unit(benchmark::kMicrosecond);

// What ToJson no longer pays at send time: each event writes its JSON once, when it is made.
// This remakes 500 events from their fields (copies, key check, JSON) for the cost from scratch.
void BM_Make500EventsFromFields(benchmark::State& state) {
    const std::vector<Event> events = FullList(state.range(0) == 1);
    for (auto _ : state)
        for (const Event& e : events) benchmark::DoNotOptimize(Event(e.StringFields(), e.BooleanFields(), e.LongFields()));
}
BENCHMARK(BM_Make500EventsFromFields)->Arg(0)->Arg(1)->ArgNames({"all_end_level"})->Unit(benchmark::kMicrosecond);

void BM_Persist500Events(benchmark::State& state) {
    const std::vector<Event> events = FullList(state.range(0) == 1);
    const Platform::Testing::TempFolder dir;
    GameEventStorage storage(dir.Path() / "event-storage-path-3.dat");
    for (auto _ : state) benchmark::DoNotOptimize(storage.SaveEvents(events));
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(storage.EventStorageFilePath()));
}
BENCHMARK(BM_Persist500Events)->Arg(0)->Arg(1)->ArgNames({"all_end_level"})->Unit(benchmark::kMicrosecond);

void BM_Encode500Events(benchmark::State& state) {
    const std::vector<Event> events = FullList(state.range(0) == 1);
    for (auto _ : state) {
        std::string bytes = EventFileCodec::Encode(events);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_Encode500Events)->Arg(0)->Arg(1)->ArgNames({"all_end_level"})->Unit(benchmark::kMicrosecond);

void BM_Decode500Events(benchmark::State& state) {
    const std::string bytes = EventFileCodec::Encode(FullList(state.range(0) == 1));
    for (auto _ : state) benchmark::DoNotOptimize(EventFileCodec::Decode(bytes).events.size());
}
BENCHMARK(BM_Decode500Events)->Arg(0)->Arg(1)->ArgNames({"all_end_level"})->Unit(benchmark::kMicrosecond);

// Events a second from the frame thread's queue to a synced file: `group` events queued, then a
// wait until the writer has them on disk. Written off again outside the measure, so the file
// stays the size of a real backlog.
void BM_JournalToDisk(benchmark::State& state) {
    const std::vector<Event> events = FullList(false);
    const auto group = static_cast<size_t>(state.range(0));
    const Platform::Testing::TempFolder dir;
    EventJournal journal(dir.Path() / EventJournal::kFileName);
    journal.Open();
    std::vector<uint64_t> ids;
    for (auto _ : state) {
        for (size_t i = 0; i < group; ++i) ids.push_back(journal.Append(events[i % events.size()]));
        benchmark::DoNotOptimize(journal.Flush());
        state.PauseTiming();
        journal.Remove(ids);
        ids.clear();
        journal.Flush();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * group));
    state.counters["compactions"] = static_cast<double>(journal.Compactions());
}
BENCHMARK(BM_JournalToDisk)->Arg(1)->Arg(50)->Arg(500)->ArgNames({"group"})->Unit(benchmark::kMicrosecond)->UseRealTime();

// The rewrite of a journal holding a full backlog of 500 events: staged, synced, renamed, folder synced.
void BM_JournalCompaction500(benchmark::State& state) {
    const std::vector<Event> events = FullList(state.range(0) == 1);
    const Platform::Testing::TempFolder dir;
    EventJournal journal(dir.Path() / EventJournal::kFileName);
    journal.Open();
    for (const Event& e : events) journal.Append(e);
    journal.Flush();
    for (auto _ : state) benchmark::DoNotOptimize(journal.Compact());
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(journal.File()));
}
BENCHMARK(BM_JournalCompaction500)->Arg(0)->Arg(1)->ArgNames({"all_end_level"})->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BuildOneStampedEvent(benchmark::State& state) {
    std::int64_t ts = 1735000000000;
    for (auto _ : state) benchmark::DoNotOptimize(Stamped("end_level", kEndLevel, ++ts));
}
BENCHMARK(BM_BuildOneStampedEvent)->Unit(benchmark::kNanosecond);

}  // namespace
