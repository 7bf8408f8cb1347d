// The event journal: its records read back whatever point a write stopped at, a damaged record is
// reported and what came before it recovered, events written off leave, and compaction keeps the
// live ones alone.
#include "publishing/events/EventJournal.h"

#include "publishing/events/JournalFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "support/TempFolder.h"

namespace ScriptsCore::Tools::Events {
namespace {

using Platform::LogSeverity;

// The number appears both as the value and as the integer "n", so a short list of values
// identifies which events survived.
Event Numbered(int i) { return Event::Builder("numbered", std::to_string(i)).Put("n", i).Build(); }

// Keeps the order of the entries, so comparing its result checks the order of the live events as
// well as their presence.
std::vector<std::string> ValuesOf(const std::vector<JournalEntry>& entries) {
    std::vector<std::string> values;
    for (const JournalEntry& e : entries) values.emplace_back(e.event.Value());
    return values;
}

TEST(EventJournalCodecTest, AJournalCutAnywhereReadsBackItsWholeRecordsAndNothingElse) {
    // Three events, the second written off, then a fourth: the cut may fall in any of them.
    std::string bytes = EventJournalCodec::Header();
    std::vector<size_t> ends;  // where each record ends
    // Notes the file length after each append, which gives the exact cut positions where one more
    // record becomes whole.
    const auto add = [&](std::string record) {
        bytes += record;
        ends.push_back(bytes.size());
    };
    add(EventJournalCodec::EventRecord(1, Numbered(1)));
    add(EventJournalCodec::EventRecord(2, Numbered(2)));
    add(EventJournalCodec::EventRecord(3, Numbered(3)));
    const std::vector<uint64_t> gone{2};
    // The gone record takes an id of its own, 4, so the next event is 5.
    add(EventJournalCodec::GoneRecord(4, gone));
    add(EventJournalCodec::EventRecord(5, Numbered(5)));
    // Entry k holds the live values once k + 1 records are whole. The fourth record removes event
    // 2, so the list shrinks there from three values to two.
    const std::vector<std::vector<std::string>> liveAfter = {{"1"}, {"1", "2"}, {"1", "2", "3"}, {"1", "3"}, {"1", "3", "5"}};

    // Runs from an empty file to the complete one, both included, so cuts inside the header and
    // exactly on a record's end are covered too.
    for (size_t cut = 0; cut <= bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        const DecodedJournal d = EventJournalCodec::Decode(std::string_view(bytes).substr(0, cut));
        EXPECT_TRUE(d.error.empty()) << d.error;
        // Counts the records that end at or before the cut. The ends only grow, so the first one
        // past the cut stops the count.
        size_t whole = 0;
        while (whole < ends.size() && ends[whole] <= cut) ++whole;
        EXPECT_EQ(ValuesOf(d.live), whole ? liveAfter[whole - 1] : std::vector<std::string>{});
        EXPECT_EQ(d.records, whole);
        // The last length at which the file is whole: the end of the last complete record, else
        // the end of the header, else 0. A cut at 0 is therefore not torn, while a cut inside the
        // header is.
        const size_t goodEnd =
            whole ? ends[whole - 1] : (cut >= EventJournalCodec::kHeaderSize ? EventJournalCodec::kHeaderSize : 0);
        EXPECT_EQ(d.tornTail, cut != goodEnd);
        if (cut == bytes.size()) {
            EXPECT_EQ(d.lastId, 5u);
            // Compares the whole event and not just its value, at the place that moved up when
            // event 2 was written off.
            EXPECT_EQ(d.live[1].event, Numbered(3));
        }
    }
}

TEST(EventJournalCodecTest, ADamagedRecordIsAnErrorAndWhatCameBeforeItIsKept) {
    std::string first = EventJournalCodec::EventRecord(1, Numbered(1));
    const std::string second = EventJournalCodec::EventRecord(2, Numbered(2));
    struct Case {
        const char* name;
        size_t at;  // a byte of the second record, counted from its start
    };
    for (const Case c :
         {Case{"its length", 1}, Case{"its checksum", 5}, Case{"its kind", 8}, Case{"its event", second.size() - 1}}) {
        SCOPED_TRACE(c.name);
        // The third record is intact, yet it stands behind the damage and must not be read as
        // live.
        std::string bytes = EventJournalCodec::Header() + first + second + EventJournalCodec::EventRecord(3, Numbered(3));
        // Flips one bit in the second record only; the offset counts from the header and the first
        // record's real size.
        bytes[EventJournalCodec::kHeaderSize + first.size() + c.at] ^= 0x40;
        const DecodedJournal d = EventJournalCodec::Decode(bytes);
        // Either sign will do, an error or a torn tail: a changed length can point past the end of
        // the bytes, which looks the same as a write that stopped midway.
        EXPECT_FALSE(d.error.empty() && !d.tornTail) << "the damage went unseen";
        EXPECT_EQ(ValuesOf(d.live), std::vector<std::string>{"1"});
    }
    // A journal header cut short is no error in the test above, but these bytes do not begin as
    // one, so they must be refused, however short they are.
    for (const std::string& notAJournal : {std::string("LCEVENTS\1\0\0\0", 12), std::string("hello")}) {
        EXPECT_FALSE(EventJournalCodec::Decode(notAJournal).error.empty());
    }
}

// Each test gets a fresh folder and its own log capture, so journal files and logged lines never
// carry over from one test to the next.
class EventJournalTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir / std::string(EventJournal::kFileName); }
    Platform::Testing::TempFolder dir;
    Platform::ScopedLogCapture log;
};

TEST_F(EventJournalTest, WhatIsAppendedAndNotWrittenOffIsOnDiskAfterAFlushAndOpensAgain) {
    {
        // The block ends this journal before the next one opens the same file, as a journal held
        // by someone else is not opened.
        EventJournal journal(File());
        EXPECT_TRUE(journal.Open().empty());
        std::vector<uint64_t> ids;
        for (int i = 0; i < 5; ++i) ids.push_back(journal.Append(Numbered(i)));
        // Drops the values "0" and "3", which leaves "1", "2" and "4" in their first order.
        const std::vector<uint64_t> gone{ids[0], ids[3]};
        journal.Remove(gone);
        // The checks below read the file, so they mean something only after a flush that
        // succeeded.
        ASSERT_TRUE(journal.Flush());
        EXPECT_EQ(journal.EventsOnDisk(), 3u);
        // Read by another reader while still open: the writer's groups are on disk already.
        EXPECT_EQ(ValuesOf(EventJournal::Read(File()).live), (std::vector<std::string>{"1", "2", "4"}));
    }
    EventJournal again(File());
    const std::vector<JournalEntry> live = again.Open();
    EXPECT_EQ(ValuesOf(live), (std::vector<std::string>{"1", "2", "4"}));
    // Ids go on from the last one used, so a new event never takes an old one's.
    EXPECT_GT(again.Append(Numbered(9)), live.back().id);
    // An ordinary close and reopen must not log a single warning or error; the two counts are
    // added so that either one fails the check.
    EXPECT_EQ(log->Count(LogSeverity::Error) + log->Count(LogSeverity::Warning), 0);
}

TEST_F(EventJournalTest, OnceGoneRecordsOutweighTheLiveOnesTheFileIsRewrittenWithTheLiveAlone) {
    // The low threshold of 8 lets the 15 removals below pass it.
    EventJournal journal(File(), /*compactAfterGone=*/8);
    journal.Open();
    std::vector<uint64_t> ids;
    for (int i = 0; i < 20; ++i) ids.push_back(journal.Append(Numbered(i)));
    // One call per id, so the removals reach the journal as 15 separate requests and not as one
    // group. Values 15 to 19 stay live.
    for (int i = 0; i < 15; ++i) journal.Remove(std::vector<uint64_t>{ids[i]});
    ASSERT_TRUE(journal.Flush());
    // Only a lower bound, since the number of rewrites may depend on how the writer groups its
    // work.
    EXPECT_GE(journal.Compactions(), 1u);
    const DecodedJournal onDisk = EventJournal::Read(File());
    EXPECT_EQ(ValuesOf(onDisk.live), (std::vector<std::string>{"15", "16", "17", "18", "19"}));
    EXPECT_LT(onDisk.records, 20u) << "the written-off events are still in the file";
    // A rewrite asked for by hand leaves exactly one record for each live event: 20 appended less
    // 15 removed is 5.
    EXPECT_TRUE(journal.Compact());
    EXPECT_EQ(EventJournal::Read(File()).records, 5u);
    // The temporary file must be gone after the rewrite, or it would stay behind next to the
    // journal.
    EXPECT_FALSE(Platform::Files::Exists(File().string() + ".tmp"));
}

TEST_F(EventJournalTest, ADamagedJournalIsKeptAsideAndItsIntactStartRecovered) {
    std::string bytes = EventJournalCodec::Header() + EventJournalCodec::EventRecord(1, Numbered(1)) +
                        EventJournalCodec::EventRecord(2, Numbered(2));
    // Changes the last byte of a record that is present in full, so this is damage and not an
    // unfinished write: it is logged as an error, and the file is kept.
    bytes.back() ^= 0x01;
    ASSERT_TRUE(Platform::Files::WriteTextAtomic(File(), bytes));
    EventJournal journal(File());
    EXPECT_EQ(ValuesOf(journal.Open()), std::vector<std::string>{"1"});
    EXPECT_TRUE(log->Contains("[EventJournal] cannot read " + File().string() + ": the record at byte", LogSeverity::Error));
    // Matches by prefix, so the test does not depend on what follows it in the name of the kept
    // copy.
    EXPECT_EQ(dir.NamesStartingWith("event-journal.dat.corrupt").size(), 1u);
    ASSERT_TRUE(journal.Flush());
    EXPECT_EQ(ValuesOf(EventJournal::Read(File()).live), std::vector<std::string>{"1"}) << "a clean copy replaces it";
}

TEST_F(EventJournalTest, AnUnfinishedLastRecordIsDroppedWithAWarningAndTheFileMadeWholeAgain) {
    // Half of the second record, as a write stopped midway would leave it. Unlike damage, this
    // brings a warning.
    const std::string record = EventJournalCodec::EventRecord(2, Numbered(2));
    ASSERT_TRUE(Platform::Files::WriteTextAtomic(
        File(),
        EventJournalCodec::Header() + EventJournalCodec::EventRecord(1, Numbered(1)) + record.substr(0, record.size() / 2)));
    EventJournal journal(File());
    EXPECT_EQ(ValuesOf(journal.Open()), std::vector<std::string>{"1"});
    EXPECT_TRUE(log->Contains("ends in a record that was never finished; 1 event recovered", LogSeverity::Warning));
    // The new event must not land behind the half record, or the reader would stop before it; the
    // clean read below shows that the tail was removed first.
    journal.Append(Numbered(3));
    ASSERT_TRUE(journal.Flush());
    const DecodedJournal onDisk = EventJournal::Read(File());
    EXPECT_TRUE(onDisk.Clean());
    EXPECT_EQ(ValuesOf(onDisk.live), (std::vector<std::string>{"1", "3"}));
}

TEST_F(EventJournalTest, AWriteTheDiskRefusesIsNotCountedLeavesNoHalfRecordAndIsTriedAgain) {
    EventJournal journal(File());
    journal.Open();
    journal.Append(Numbered(1));
    ASSERT_TRUE(journal.Flush());
    // A file size limit just past what is there: the next group fits only in part, as on a full disk.
    rlimit previous{};
    // The old limit is kept because it applies to the whole process and would otherwise hamper
    // every later test.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // fails with an error that the journal can handle.
    const auto previousSignal = ::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = previous;
    // Only the soft limit is lowered, so it can be raised again without special rights. Ten more
    // bytes are too few for a record but enough for a partial write.
    tight.rlim_cur = std::filesystem::file_size(File()) + 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    journal.Append(Numbered(2));
    // The outcome is stored and checked only after the limit is restored, since a failure message
    // may itself be written to a file.
    const bool onDisk = journal.Flush();
    const DecodedJournal whileFull = EventJournal::Read(File());
    ::setrlimit(RLIMIT_FSIZE, &previous);
    ::signal(SIGXFSZ, previousSignal);

    EXPECT_FALSE(onDisk);
    EXPECT_EQ(journal.EventsOnDisk(), 1u) << "only what is on disk counts";
    EXPECT_TRUE(whileFull.Clean()) << "a half record was left behind";
    EXPECT_EQ(ValuesOf(whileFull.live), std::vector<std::string>{"1"});
    EXPECT_TRUE(log->Contains("[EventJournal] cannot write to " + File().string(), LogSeverity::Error));
    // Room again: the refused group goes out with the next one.
    journal.Append(Numbered(3));
    // Sends event 2, refused before, together with event 3, and the file must show them in the
    // order they were appended.
    ASSERT_TRUE(journal.Flush());
    EXPECT_EQ(journal.EventsOnDisk(), 3u);
    EXPECT_EQ(ValuesOf(EventJournal::Read(File()).live), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(EventJournalTest, AJournalAnotherRunHoldsIsLeftAloneAndThisRunKeepsItsEventsInMemory) {
    ASSERT_TRUE(
        Platform::Files::WriteTextAtomic(File(), EventJournalCodec::Header() + EventJournalCodec::EventRecord(1, Numbered(1))));
    bool heldElsewhere = false;
    // Plays the other run from inside this process, so the test relies on a lock that also
    // conflicts within one process. The result is needed again to unlock.
    const int otherRun = JournalFile::Lock(File(), heldElsewhere);
    ASSERT_GE(otherRun, 0);
    {
        EventJournal journal(File());
        EXPECT_TRUE(journal.Open().empty()) << "the other run's events stay with it";
        EXPECT_TRUE(log->Contains("[EventJournal] " + File().string() + " is in use by another run", LogSeverity::Error));
        journal.Append(Numbered(2));
        // The event stays in memory, so the flush must report failure and the count on disk must
        // stay at 0.
        EXPECT_FALSE(journal.Flush());
        EXPECT_EQ(journal.EventsOnDisk(), 0u);
    }
    // Read after the refused journal is destroyed, which shows that its end does not write event 2
    // into the other run's file either.
    EXPECT_EQ(ValuesOf(EventJournal::Read(File()).live), std::vector<std::string>{"1"});
    JournalFile::Unlock(otherRun);
    // With the lock released, the same file opens normally and still holds its first event.
    EventJournal later(File());
    EXPECT_EQ(ValuesOf(later.Open()), std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace ScriptsCore::Tools::Events
