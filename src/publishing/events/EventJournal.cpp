/*
 * Stands between the code that makes and delivers events and the JournalWriter that puts their
 * records on disk. Open must come first: it recovers the live events and starts a writer, shares
 * one already open in this process, or falls back to memory when another run holds the file.
 * Append and Remove then encode records and push them to the writer, while Flush and Compact wait
 * for it. Problems the writer has collected are logged during these calls.
 */
#include "publishing/events/EventJournal.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "publishing/events/JournalFile.h"
#include "publishing/events/JournalWriter.h"

namespace ScriptsCore::Tools::Events {
namespace {

constexpr std::string_view kLogTag = "[EventJournal] ";
constexpr std::string_view kAsideTag = "corrupt";

// The journals open in this process, by file: a second opener shares the first one's writer.
std::mutex& OpenJournalsMutex() {
    static std::mutex mutex;
    return mutex;
}
// Weak pointers, so this map keeps no writer alive; once a writer is gone, lock() gives null and
// the next Open reads the file afresh.
std::map<std::filesystem::path, std::weak_ptr<JournalWriter>>& OpenJournals() {
    static std::map<std::filesystem::path, std::weak_ptr<JournalWriter>> open;
    return open;
}

std::string Recovered(size_t n) { return std::to_string(n) + (n == 1 ? " event" : " events") + " recovered"; }

}  // namespace

EventJournal::EventJournal(std::filesystem::path file, size_t compactAfterGone)
    : _file(std::move(file)), _compactAfterGone(compactAfterGone) {}

DecodedJournal EventJournal::Read(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Platform::Files::ReadText(file);
    // No bytes gives an empty journal without an error here, whereas Open tells a missing file
    // from an unreadable one.
    return bytes ? EventJournalCodec::Decode(*bytes) : DecodedJournal{};
}

std::vector<JournalEntry> EventJournal::Open() {
    // Opening again returns nothing, so recovered events are not handed out twice.
    if (_writer || _memoryOnly) return {};
    // Held until the new writer is registered; otherwise two openers could both find none and each
    // start one on the same file.
    std::lock_guard lock(OpenJournalsMutex());
    if (std::shared_ptr<JournalWriter> shared = OpenJournals()[_file].lock()) {
        _writer = std::move(shared);
        return {};
    }
    bool heldElsewhere = false;
    // Locked before the file is read, so that another run honouring the lock cannot change it in
    // between. The descriptor is passed on to the writer.
    const int lockFd = JournalFile::Lock(_file, heldElsewhere);
    if (heldElsewhere) {
        // Two runs appending to one file would break each other's records: the first keeps it.
        Platform::Log::Error(std::string(kLogTag) + _file.string() +
                             " is in use by another run; this run's events are kept in memory only");
        _memoryOnly = true;
        return {};
    }
    const bool existed = Platform::Files::Exists(_file);
    const std::optional<std::string> bytes = existed ? Platform::Files::ReadText(_file) : std::optional<std::string>();
    DecodedJournal decoded;
    if (bytes) decoded = EventJournalCodec::Decode(*bytes);
    else if (existed) decoded.error = "the file cannot be read";

    if (!decoded.error.empty()) {
        std::string line = std::string(kLogTag) + "cannot read " + _file.string() + ": " + decoded.error;
        if (std::optional<std::filesystem::path> aside = Platform::Files::MoveAside(_file, kAsideTag))
            line += "; kept as " + aside->string();
        Platform::Log::Error(line + "; " + Recovered(decoded.live.size()) + " from before the damage");
    } else if (decoded.tornTail) {
        Platform::Log::Warning(std::string(kLogTag) + _file.string() + " ends in a record that was never finished; " +
                               Recovered(decoded.live.size()));
    }
    std::map<uint64_t, std::string> live;
    for (const JournalEntry& e : decoded.live) live.emplace(e.id, EventJournalCodec::EventRecord(e.id, e.event));
    // Records that do not stand for a live event: with 4 records and 1 live event, 3 are dead
    // weight and the file is rewritten.
    const size_t gone = decoded.records - decoded.live.size();
    // Anything but a clean file without dead weight is rewritten before it grows.
    const bool rewrite = !existed || !decoded.Clean() || gone > 0;
    _writer = std::make_shared<JournalWriter>(_file, _compactAfterGone, std::move(live), gone, rewrite, lockFd);
    // Set before the writer is shared or used, so numbering continues from the last id decoded.
    _writer->SetLastId(decoded.lastId);
    OpenJournals()[_file] = _writer;
    return std::move(decoded.live);
}

EventJournal::~EventJournal() {
    // The last holder sees the final write through, so that its problem is still logged.
    if (_writer && _writer.use_count() == 1) Flush();
}

void EventJournal::RequireOpen() const {
    if (!_writer && !_memoryOnly) throw std::logic_error(std::string(kLogTag) + "used before Open");
}

uint64_t EventJournal::Append(const Event& event) {
    RequireOpen();
    // Only an id is made, counting from 1; the event itself is not stored here.
    if (_memoryOnly) return ++_memoryIds;
    ReportProblems();
    JournalWriter::Op op;
    op.id = _writer->NextId();
    op.record = EventJournalCodec::EventRecord(op.id, event);
    // Kept aside because the next line moves op away.
    const uint64_t id = op.id;
    _writer->Push(std::move(op));
    return id;
}

void EventJournal::Remove(std::span<const uint64_t> ids) {
    RequireOpen();
    if (ids.empty() || _memoryOnly) return;
    ReportProblems();
    JournalWriter::Op op;
    // A removal takes an id from the same sequence as events do. The ids it removes go both into
    // op.gone and into the encoded record.
    op.id = _writer->NextId();
    op.gone.assign(ids.begin(), ids.end());
    op.record = EventJournalCodec::GoneRecord(op.id, ids);
    _writer->Push(std::move(op));
}

bool EventJournal::Flush() {
    // False without a writer, so memory-only mode never claims that events are on disk. Problems
    // are reported after the wait, which lets a failure of this very flush be logged now.
    const bool onDisk = _writer && _writer->Flush(false);
    ReportProblems();
    return onDisk;
}

bool EventJournal::Compact() {
    const bool onDisk = _writer && _writer->Flush(true);
    ReportProblems();
    return onDisk;
}

size_t EventJournal::EventsOnDisk() const { return _writer ? _writer->EventsOnDisk() : 0; }

size_t EventJournal::Compactions() const { return _writer ? _writer->Compactions() : 0; }

void EventJournal::ReportProblems() {
    if (!_writer || !_writer->HasProblems()) return;
    for (const std::string& problem : _writer->TakeProblems())
        Platform::Log::Error(std::string(kLogTag) + problem + "; the events wait in memory and are written again");
}

}  // namespace ScriptsCore::Tools::Events
