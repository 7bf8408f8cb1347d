// Where events wait and when they leave: offline into the event file, back into it when a batch
// fails in a way worth trying again, out of it only once a batch carrying them succeeded, into it
// when the application goes away; a refused batch is dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/storage/Files.h"
#include "publishing/events/EventFileCodec.h"
#include "publishing/events/EventJournal.h"
#include "publishing/events/GameEventStorage.h"
#include "publishing/support/SenderFixture.h"

namespace ScriptsCore::Tools::Events::Testing {
namespace {

using Platform::LogSeverity;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class EventDeliveryTest : public SenderFixture {};

TEST_F(EventDeliveryTest, AnOfflineEventIsInTheFileAtOnceAndLeavesAfterThePendingOnes) {
    // A started sender has already delivered one batch of two events. That is why these tests find
    // their own first batch at index 1 and why EventsSent is compared with 2 plus their own
    // events.
    GameEventSender& sender = StartedSender();
    Platform::Network::SetOffline(true);
    sender.SendEvent("offline", "1");
    EXPECT_EQ(TypesOf(FileEvents()), (std::vector<std::string>{"offline"}));
    EXPECT_EQ(FileEvents()[0].BooleanFields(), (Event::BooleanMap{{"online", false}}));
    // An offline event goes straight to the file and never waits among the pending ones.
    EXPECT_EQ(sender.PendingCount(), 0u);

    Platform::Network::SetOffline(false);
    sender.SendEvent("online", "2");
    // Waiting for the server alone is not enough: the file is emptied when the sender handles the
    // answer, so the batch must also have left flight.
    StepUntil([&] { return server.Batches().size() == 2 && sender.BatchesInFlight() == 0; });
    // The batch takes the pending event first and then fills up from the file, so the newer
    // "online" comes before the older "offline".
    EXPECT_EQ(server.Batches()[1].Types(), (std::vector<std::string>{"online", "offline"}));
    EXPECT_TRUE(FileEvents().empty());
    EXPECT_EQ(sender.PersistedCount(), 0u);
}

TEST_F(EventDeliveryTest, TheNetworkGoingAwayBeforeTheJobKeepsTheEventPendingForTheNextBatch) {
    GameEventSender& sender = StartedSender();
    sender.SendEvent("first", "1");
    Platform::Network::SetOffline(true);
    // Gives the waiting job ample time to run. It must find the network gone and leave the event
    // where it is, without starting a batch.
    Frames(100);
    EXPECT_EQ(sender.PendingCount(), 1u);
    EXPECT_EQ(server.Batches().size(), 1u);
    Platform::Network::SetOffline(false);
    sender.SendEvent("second", "2");
    StepUntil([&] { return server.Batches().size() == 2; });
    // Both were pending here, so they leave in the order sent, unlike an event taken from the
    // file.
    EXPECT_EQ(server.Batches()[1].Types(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(EventDeliveryTest, TheFileKeepsTheNewestFiveHundred) {
    GameEventSender& sender = StartedSender();
    Platform::Network::SetOffline(true);
    // The loop sends 501 events, valued 0 to 500. One too many for the bound of 500, so value 0
    // goes and 1 to 500 stay.
    for (int i = 0; i <= 500; ++i) sender.SendEvent("offline", std::to_string(i));
    const std::vector<Event> kept = FileEvents();
    ASSERT_EQ(kept.size(), 500u);
    EXPECT_EQ(kept.front().Value(), "1");
    EXPECT_EQ(kept.back().Value(), "500");
    EXPECT_EQ(sender.PersistedCount(), 500u);
    EXPECT_TRUE(log->Contains("[EventBacklog] dropped the oldest 1 event: at most 500 wait to be sent", LogSeverity::Warning));
    sender.SendEvent("offline", "501");
    sender.SendEvent("offline", "502");
    // One warning from the loop and one for each of the two sends above: a full backlog drops one
    // old event for each new one.
    EXPECT_EQ(log->Count(LogSeverity::Warning), 3) << "one line a drop";
}

TEST_F(EventDeliveryTest, AJournalBeyondTheBoundKeepsItsNewestAndSaysHowManyWentAtStart) {
    {
        // What a run killed with many events pending leaves behind.
        EventJournal journal(dir.Path() / EventJournal::kFileName);
        // The journal must be open before events are appended. The enclosing block ends its life
        // before a sender is made on the same file.
        journal.Open();
        for (int i = 0; i < 520; ++i) journal.Append(Event::Builder("left", std::to_string(i)).Build());
    }
    Platform::Network::SetOffline(true);
    GameEventSender& sender = MakeSender();
    sender.Init(false);
    // 520 left minus 500 kept makes 20 dropped, values 0 to 19, reported in a single line rather
    // than one per event.
    EXPECT_TRUE(log->Contains("[EventBacklog] dropped the oldest 20 events: at most 500 wait to be sent", LogSeverity::Warning));
    ASSERT_EQ(sender.PersistedCount(), 500u);
    // The start's own "app_ids" event pushed one more out.
    EXPECT_EQ(sender.Backlog()->Persisted().front().Value(), "21");
    // Being offline, the start's event goes into the full backlog as its newest. It pushes out
    // value 20, so 21 is now the oldest.
    EXPECT_EQ(sender.Backlog()->Persisted().back().EventType(), "app_ids");
    EXPECT_EQ(FileEvents().size(), 500u);
}

TEST_F(EventDeliveryTest, AnEventIsOnDiskBeforeItsBatchLeaves) {
    GameEventSender& sender = StartedSender();
    sender.SendEvent("pending", "1");
    // The event is in two places at once: pending in memory, to be sent, and in the file, in case
    // the run ends first.
    ASSERT_EQ(sender.PendingCount(), 1u);
    EXPECT_EQ(TypesOf(FileEvents()), (std::vector<std::string>{"pending"}));
    StepUntil([&] { return server.Batches().size() == 2 && sender.BatchesInFlight() == 0; });
    EXPECT_TRUE(FileEvents().empty());
}

TEST_F(EventDeliveryTest, TheOldEventFileIsCarriedIntoTheJournalOnce) {
    const std::vector<Event> old{Event::Builder("old", "1").Build(), Event::Builder("old", "2").Build()};
    // Writes the older storage file, which is separate from the journal that FileEvents reads.
    ASSERT_TRUE(GameEventStorage().SaveEvents(old));
    // Offline from before Init, so nothing leaves and the carried events can be inspected in the
    // journal.
    Platform::Network::SetOffline(true);
    GameEventSender& sender = MakeSender();
    sender.Init(false);
    // The old events first, then the start's own "app_ids".
    EXPECT_EQ(TypesOf(FileEvents()), (std::vector<std::string>{"old", "old", "app_ids"}));
    EXPECT_EQ(FileEvents()[1], old[1]);
    // Two carried events plus "app_ids".
    EXPECT_EQ(sender.PersistedCount(), 3u);
    EXPECT_FALSE(Platform::Files::Exists(GameEventStorage().EventStorageFilePath())) << "read once";
    Platform::Network::SetOffline(false);
    sender.SendEvent("new", "3");
    // Nothing could leave while offline, so this is the very first batch the server sees.
    StepUntil([&] { return server.Batches().size() == 1 && sender.BatchesInFlight() == 0; });
    const std::vector<std::string> sent = server.Batches()[0].Types();
    // Exactly two: carrying the events over must neither lose nor double them.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "old"), 2);
    EXPECT_TRUE(FileEvents().empty());
}

TEST_F(EventDeliveryTest, ABacklogLeavesInBatchesBoundedInCountAndSize) {
    GameEventSender& sender = StartedSender();
    Platform::Network::SetOffline(true);
    const std::string big(900, 'x');  // 300 of these make more than one batch's bytes
    // The first 150 events hold short numbers and the other 150 the long text, so the batches are
    // filled with very different event sizes.
    for (int i = 0; i < 300; ++i) sender.SendEvent("offline", i < 150 ? std::to_string(i) : big);
    Platform::Network::SetOffline(false);
    sender.SendEvent("online", "1");
    // Two events from the start, then 300 from the file and the one sent online.
    StepUntil([&] { return sender.EventsSent() == 2u + 301u && sender.BatchesInFlight() == 0; });
    size_t arrived = 0;
    const std::vector<Received> batches = server.Batches();
    // Starts at 1 to skip the start's batch, whose events are not among the 301.
    for (size_t i = 1; i < batches.size(); ++i) {
        const Received& batch = batches[i];
        EXPECT_LE(batch.Types().size(), static_cast<size_t>(GameEventSender::MaximumEventsPerBatch));
        EXPECT_LE(batch.body.size(), GameEventSender::MaximumBatchBytes);
        arrived += batch.Types().size();
    }
    EXPECT_EQ(arrived, 301u);
    // The start's batch is included, so the backlog took at least four more.
    EXPECT_GT(batches.size(), 4u);
    EXPECT_TRUE(FileEvents().empty());
}

TEST_F(EventDeliveryTest, ABatchTooLargeIsHalvedUntilItPassesAndOnlyASingleEventTooLargeIsDropped) {
    GameEventSender& sender = StartedSender();
    // The limits are set after the start so that its batch is not affected. From here the server
    // refuses more than 30 events or more than 8 KiB in one request.
    server.maxEvents = 30;
    server.maxBodyBytes = 8 * 1024;
    Platform::Network::SetOffline(true);
    for (int i = 0; i < 120; ++i) sender.SendEvent("small", std::to_string(i));
    // At 10 KiB this event exceeds the server's limit even alone, so no amount of halving can get
    // it through.
    sender.SendEvent("huge", std::string(10 * 1024, 'x'));
    Platform::Network::SetOffline(false);
    // Removes the warnings and errors logged so far, so the single error counted below belongs to
    // this delivery.
    log.Sink().Clear();
    sender.SendEvent("online", "1");
    // Watches all the places an event can be: the file, the pending list and flight. Between two
    // halves one of them may be empty while work remains.
    StepUntil([&] { return sender.PersistedCount() == 0 && sender.PendingCount() == 0 && sender.BatchesInFlight() == 0; });
    // A multiset keeps repeats, so an event delivered twice would push the size above 121, which
    // is 120 small ones plus "online".
    std::multiset<std::string> values;
    for (size_t i = 1; i < server.Batches().size(); ++i)
        for (const std::string& v : server.Batches()[i].Values()) values.insert(v);
    EXPECT_EQ(values.size(), 121u) << "every small event arrived, once";
    EXPECT_EQ(values.count(std::string(10 * 1024, 'x')), 0u);
    EXPECT_EQ(sender.EventsSent(), 2u + 121u);
    EXPECT_TRUE(log->Contains("too large; sent again in batches of", LogSeverity::Warning));
    EXPECT_TRUE(log->Contains("[GameEventSender] batch of 1 events (HTTP 413) refused; dropped", LogSeverity::Error));
    // Halving logs warnings; just the lost event is an error.
    EXPECT_EQ(log->Count(LogSeverity::Error), 1);
    EXPECT_TRUE(FileEvents().empty());
}

TEST_F(EventDeliveryTest, ABatchThatMayPassLaterComesBackToTheFileAndLeavesWithALaterOne) {
    GameEventSender& sender = StartedSender();
    Platform::Testing::RefusingPort refusing;
    struct Case {
        const char* name;
        // Zero is no HTTP status here; it selects a port that refuses the connection, so the
        // request fails with no answer at all.
        int status;  // 0: the connection is refused
    };
    std::vector<std::string> kept;
    // Redirects count among the answers worth trying again, next to 429, the two 5xx codes and a
    // failed connection. Each round's event stays in the file and travels with the next round's
    // batch.
    for (const Case c : {Case{"server error", 500}, Case{"unavailable", 503}, Case{"too many requests", 429}, Case{"found", 302},
                         Case{"permanent redirect", 308}, Case{"connection refused", 0}}) {
        SCOPED_TRACE(c.name);
        sender.SetEndpointOverride(c.status ? server.Url() : refusing.Url("/ev"));
        server.status = c.status;
        // Kept per round because the count runs on over all rounds.
        const int answeredBefore = server.Answered();
        sender.SendEvent(c.name, "1");
        kept.push_back(c.name);
        StepUntil([&] { return sender.PendingCount() == 0 && sender.BatchesInFlight() == 0; });
        // Exactly one answer for each send: a failed batch goes back to the file and waits for a
        // later event instead of being repeated at once.
        if (c.status) EXPECT_EQ(server.Answered(), answeredBefore + 1);
        // Every failed batch carried the events kept before it, too.
        EXPECT_EQ(TypesOf(FileEvents()), kept);
        EXPECT_EQ(sender.PersistedCount(), kept.size());
    }
    sender.SetEndpointOverride(server.Url());
    server.status = 200;
    sender.SendEvent("fine again", "1");
    StepUntil([&] { return server.Batches().size() == 2 && sender.BatchesInFlight() == 0; });
    // The new event is pending and so leads the batch; the six kept ones follow in the order they
    // were stored.
    kept.insert(kept.begin(), "fine again");
    EXPECT_EQ(server.Batches()[1].Types(), kept);
    EXPECT_TRUE(FileEvents().empty());
    // The kept list now has seven names, so the total is 9. The failed attempts must not have been
    // counted as sent.
    EXPECT_EQ(sender.EventsSent(), 2u + kept.size());
}

TEST_F(EventDeliveryTest, ARefusedBatchIsDroppedAndSaysSo) {
    GameEventSender& sender = StartedSender();
    Platform::Network::SetOffline(true);
    // Put in the file first, so that the batch refused in the first round carries a stored event
    // as well as a pending one.
    sender.SendEvent("kept offline", "1");
    Platform::Network::SetOffline(false);
    // For 413 the batch holds a single event by then, so it cannot be halved and is dropped like
    // the others.
    for (int status : {400, 404, 413}) {
        SCOPED_TRACE(status);
        server.status = status;
        // Each round must log its own refusal; without the clearing, the first line would satisfy
        // all three.
        log.Sink().Clear();
        sender.SendEvent("refused", "1");
        StepUntil([&] { return sender.PendingCount() == 0 && sender.BatchesInFlight() == 0; });
        EXPECT_TRUE(FileEvents().empty()) << "a refused batch takes the file's events with it";
        EXPECT_TRUE(log->Contains("refused; dropped", LogSeverity::Error));
    }
    // The server lists just the batches it accepted, so the start's is still the only one.
    EXPECT_EQ(server.Batches().size(), 1u);
    EXPECT_EQ(sender.EventsSent(), 2u);
}

TEST_F(EventDeliveryTest, PersistedEventsLeaveTheFileOnlyOnceTheirBatchSucceeded) {
    GameEventSender& sender = StartedSender();
    Platform::Network::SetOffline(true);
    sender.SendEvent("offline", "1");
    Platform::Network::SetOffline(false);
    // The server now takes requests but withholds its answers, which keeps a batch in flight for
    // as long as the test needs.
    server.Hold();
    sender.SendEvent("online", "2");
    // Arrived counts requests before they are answered, the start's included, so 2 means that this
    // batch has reached the server.
    StepUntil([&] { return server.Arrived() == 2; });
    // In flight: a crash now would find both events again next run.
    EXPECT_EQ(TypesOf(FileEvents()), (std::vector<std::string>{"offline", "online"}));
    EXPECT_EQ(sender.BatchesInFlight(), 1u);
    // A second batch while the first flies takes only what the first does not carry.
    sender.SendEvent("meanwhile", "3");
    StepUntil([&] { return server.Arrived() == 3; });
    // Lets both answers go, after which each batch removes its own events from the file.
    server.Release();
    StepUntil([&] { return server.Batches().size() == 3 && sender.BatchesInFlight() == 0; });
    // Both were held; either may have been answered first.
    std::vector<std::vector<std::string>> batches = {server.Batches()[1].Types(), server.Batches()[2].Types()};
    // Sorting makes the comparison independent of the answer order: "meanwhile" comes before
    // "online". No event appears in both batches.
    std::sort(batches.begin(), batches.end());
    EXPECT_EQ(batches, (std::vector<std::vector<std::string>>{{"meanwhile"}, {"online", "offline"}}));
    EXPECT_TRUE(FileEvents().empty());
}

TEST_F(EventDeliveryTest, GoingToTheBackgroundOrQuittingKeepsWhatIsNotDelivered) {
    GameEventSender& sender = StartedSender();
    sender.SendEvent("pending", "1");
    // Going to the background moves the event from the pending list into the backlog: it stays in
    // the file, while PendingCount falls to 0.
    sender.OnApplicationPause(true);
    EXPECT_EQ(TypesOf(FileEvents()), (std::vector<std::string>{"pending"}));
    EXPECT_EQ(sender.PendingCount(), 0u);
    // Back in front, the job waiting still sends it, and the file empties.
    StepUntil([&] { return server.Batches().size() == 2 && sender.BatchesInFlight() == 0; });
    EXPECT_EQ(server.Batches()[1].Types(), (std::vector<std::string>{"pending"}));
    EXPECT_TRUE(FileEvents().empty());

    // Quitting with one batch unanswered and one event still waiting for the debounce.
    server.Hold();
    // This event gets as far as the server but no answer, so the sender cannot know whether it was
    // accepted and must keep it.
    sender.SendEvent("in flight", "2");
    StepUntil([&] { return server.Arrived() == 3; });
    sender.SendEvent("waiting", "3");
    sender.OnApplicationQuit();
    // The file holds the unanswered event and the one whose batch never started, in the order
    // sent. The next run may therefore deliver the first one a second time.
    EXPECT_EQ(TypesOf(FileEvents()), (std::vector<std::string>{"in flight", "waiting"}));
}

TEST_F(EventDeliveryTest, QuittingGivesBatchesInFlightTheirAnswerFirst) {
    GameEventSender& sender = StartedSender();
    server.Hold();
    sender.SendEvent("in flight", "1");
    StepUntil([&] { return server.Arrived() == 2; });
    // The answer is let go before quitting, but no frame runs in between, so the quit itself has
    // to wait for it and handle it.
    server.Release();
    // The 30 seconds are an upper limit for a slow machine; the checks below need the answer to
    // have been handled within it.
    sender.OnApplicationQuit(std::chrono::seconds(30));
    EXPECT_EQ(sender.BatchesInFlight(), 0u);
    // Two from the start plus this one.
    EXPECT_EQ(sender.EventsSent(), 3u);
    EXPECT_TRUE(FileEvents().empty());
}

TEST_F(EventDeliveryTest, TheNextRunSendsWhatTheLastOneKept) {
    GameEventSender& last = StartedSender();
    last.SendEvent("left over", "1");
    last.OnApplicationQuit();
    // The first sender is gone before the second is made, so the event can reach the next run
    // through the file alone.
    Platform::Destroy(last.Object());
    Frames(1);

    GameEventSender& next = MakeSender();
    next.Init(false);
    // Init has read the one event back. The start's own events are not counted, since online they
    // wait as pending ones.
    EXPECT_EQ(next.PersistedCount(), 1u);
    // The server lives across both runs, so its second batch is the first of the new sender.
    StepUntil([&] { return server.Batches().size() == 2 && next.BatchesInFlight() == 0; });
    // The advertising id is known by now, so it comes first.
    EXPECT_EQ(server.Batches()[1].Types(), (std::vector<std::string>{"advertising_id", "app_ids", "left over"}));
    EXPECT_TRUE(FileEvents().empty());
}

// Damage to the stored events must not stop the sender: it logs an error, moves the file aside
// under a ".corrupt" name and goes on with an empty backlog.
TEST_F(EventDeliveryTest, ADamagedEventFileIsKeptAsideAndTheSenderStartsEmpty) {
    const std::filesystem::path file = dir / "event-storage-path-3.dat";
    std::string bytes = EventFileCodec::Encode(std::vector<Event>{Event::Builder("old", "1").Build()});
    // Flips the lowest bit of the last byte. The length stays the same, so the reader has to
    // notice changed content, not a short file.
    bytes.back() ^= 0x01;
    ASSERT_TRUE(Platform::Files::WriteTextAtomic(file, bytes));
    GameEventSender& sender = MakeSender();
    sender.Init(false);
    EXPECT_EQ(sender.PersistedCount(), 0u);
    EXPECT_TRUE(log->Contains("[GameEventStorage] cannot read", LogSeverity::Error));
    EXPECT_EQ(dir.NamesStartingWith("event-storage-path-3.dat.corrupt").size(), 1u);
    StepUntil([&] { return server.Batches().size() == 1; });
    // The usual two events of a start and nothing from the damaged file.
    EXPECT_EQ(server.Batches()[0].Types(), (std::vector<std::string>{"app_ids", "advertising_id"}));
}

}  // namespace
}  // namespace ScriptsCore::Tools::Events::Testing
