#pragma once
// The write-ahead journal of the events not yet delivered, in the data directory. Every event
// goes in as it is made and leaves only once the batch that carried it was answered with success
// (or it was given up), so a kill at any moment finds it again in the next run.
//
// The frame thread only queues: a record is on its way to disk when Append returns. A writer
// thread takes whatever has been queued since its last write, appends it as one group and syncs
// it; a kill loses at most the group not yet written. Once the file holds more gone records than
// live ones (and a fair number of them), the writer rewrites it with the live events alone.
//
// A journal opened twice in one process is one journal: its events belong to the first opener.
// A journal another process has open is left to it: this one then keeps its events in memory.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "publishing/events/Event.h"
#include "publishing/events/EventJournalCodec.h"

namespace ScriptsCore::Tools::Events {

class JournalWriter;

class EventJournal {
public:
    static constexpr std::string_view kFileName = "event-journal.dat";
    static constexpr size_t kCompactAfterGone = 512;

    explicit EventJournal(std::filesystem::path file, size_t compactAfterGone = kCompactAfterGone);
    ~EventJournal();
    EventJournal(EventJournal&&) = default;
    EventJournal& operator=(EventJournal&&) = default;

    // Reads the file and starts the writer. An unfinished last record is dropped with a warning; a
    // damaged one is reported, the file kept aside, and the records before it recovered. Oldest first.
    std::vector<JournalEntry> Open();
    const std::filesystem::path& File() const { return _file; }

    // Both queue a record (std::logic_error before Open); the id names the event when it goes.
    uint64_t Append(const Event& event);
    void Remove(std::span<const uint64_t> ids);
    // Waits until the writer has tried everything queued so far; true when it is all on disk.
    bool Flush();
    // The events the file holds now (written and not written off).
    size_t EventsOnDisk() const;
    // Rewrites the file with the live events now, and waits for it.
    bool Compact();
    size_t Compactions() const;

    // What a file holds, read without touching it (tests, tools).
    static DecodedJournal Read(const std::filesystem::path& file);

private:
    void RequireOpen() const;
    void ReportProblems();

    std::filesystem::path _file;
    size_t _compactAfterGone;
    std::shared_ptr<JournalWriter> _writer;
    bool _memoryOnly = false;  // another run holds the file
    uint64_t _memoryIds = 0;
};

}  // namespace ScriptsCore::Tools::Events
