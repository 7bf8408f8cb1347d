#pragma once
// The sender's events on their way out: pending ones (made online, waiting for the next batch),
// persisted ones (oldest first, at most `maxPersisted`), and the batches in flight. Every one of
// them is in the event journal from the moment it is added until it is delivered or given up,
// so the lists in memory are only the journal's live events sorted by what happens to them next.
//
// A batch takes pending events first, then persisted ones not already in flight, up to a count
// and a size. A batch that failed in a way worth trying again gives its events back to the
// persisted list, where they wait for a later batch; a delivered or refused batch leaves the
// journal. Beyond the bound the oldest persisted events are dropped, and each drop says how many.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "publishing/events/Event.h"
#include "publishing/events/EventJournal.h"
#include "publishing/events/GameEventStorage.h"

namespace ScriptsCore::Tools::Events {

class EventBacklog {
public:
    struct Batch {
        uint64_t id = 0;
        size_t count = 0;
        std::string body;  // the batch document
    };

    // `legacyFile` is the event file of builds before the journal: read once, carried over.
    EventBacklog(EventJournal journal, GameEventStorage legacyFile, size_t maxPersisted);

    // Takes what the journal holds, and what the old event file holds (which is then removed once
    // the journal has it on disk). Damaged files are reported and kept aside by their readers.
    void Load();

    void AddPending(Event event);
    void Persist(Event event);

    // Nothing when there is nothing to send. At least one event, however big; beyond the first,
    // no more than `maxCount` events and `maxBytes` of document.
    std::optional<Batch> TakeBatch(size_t maxCount, size_t maxBytes);
    void Delivered(uint64_t batchId);
    // Its events back to the persisted list, to leave with a later batch.
    void Retry(uint64_t batchId);
    // Its events gone, the persisted share included.
    void Drop(uint64_t batchId);

    // Moves the pending events, and the memory share of the batches in flight (which stay theirs
    // until answered), to the persisted list, and waits until the journal has everything on disk.
    void PersistUnsent();

    size_t PendingCount() const { return _pending.size(); }
    size_t PersistedCount() const { return _persisted.size(); }
    size_t InFlightCount() const { return _inFlight.size(); }
    const std::vector<Event>& Pending() const { return _pending; }
    const std::deque<Event>& Persisted() const { return _persisted; }
    // What the journal holds on disk once everything queued so far is written.
    size_t EventsOnDisk();
    const EventJournal& Journal() const { return _journal; }

    static constexpr std::string_view kLogTag = "[EventBacklog] ";

private:
    struct Share {
        std::vector<Event> events;
        std::vector<uint64_t> ids;
    };
    // Appends to the persisted list and returns how many old ones that pushed out.
    size_t Append(Event event, uint64_t journalId, uint64_t batchId);
    void Dropped(size_t count);
    // Removes the persisted events of the batch, or frees them for a later one.
    void RemovePersistedOf(uint64_t batchId, std::vector<uint64_t>& ids);
    void ReleasePersistedOf(uint64_t batchId);
    void Forget(uint64_t batchId);

    EventJournal _journal;
    GameEventStorage _legacyFile;
    size_t _maxPersisted;
    std::vector<Event> _pending;
    std::vector<uint64_t> _pendingIds;
    // Double-ended: at the bound, every new event pushes the oldest out of the front.
    std::deque<Event> _persisted;
    std::deque<uint64_t> _persistedIds;
    std::deque<uint64_t> _persistedBatch;  // per persisted event: the batch carrying it, 0 for none
    std::map<uint64_t, Share> _inFlight;   // per batch: its events not in the persisted list
    uint64_t _lastBatchId = 0;
};

}  // namespace ScriptsCore::Tools::Events
