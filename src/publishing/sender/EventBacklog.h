#pragma once
// The sender's events on their way out: pending ones (made online, in memory), persisted ones
// (in the event file, oldest first, at most `maxPersisted`), and the batches in flight.
//
// A batch takes every pending event, then every persisted one not already in flight. Persisted
// events stay in the file until the batch that carries them has been answered with success, so a
// crash in flight loses nothing. A batch that failed in a way worth trying again gives its events
// back to the file, where they wait for a later batch; a batch that was refused is dropped.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "publishing/events/Event.h"
#include "publishing/events/GameEventStorage.h"

namespace ScriptsCore::Tools::Events {

class EventBacklog {
public:
    struct Batch {
        uint64_t id = 0;
        size_t count = 0;
        std::string body;  // the batch document
    };

    EventBacklog(GameEventStorage storage, size_t maxPersisted);

    // Takes what the file holds; a file that cannot be read leaves the list empty.
    void Load();

    void AddPending(Event event);
    // Appends to the file's list, dropping the oldest beyond the bound, and rewrites the file.
    void Persist(Event event);

    // Nothing when there is nothing to send.
    std::optional<Batch> TakeBatch();
    void Delivered(uint64_t batchId);
    // Its events back to the file, to leave with a later batch.
    void Retry(uint64_t batchId);
    // Its events gone, the file's share included.
    void Drop(uint64_t batchId);

    // Everything not yet delivered into the file: the pending events, and the memory share of the
    // batches in flight (which stay theirs until answered).
    void PersistUnsent();

    size_t PendingCount() const { return _pending.size(); }
    size_t PersistedCount() const { return _persisted.size(); }
    size_t InFlightCount() const { return _inFlight.size(); }
    const std::vector<Event>& Pending() const { return _pending; }
    const std::vector<Event>& Persisted() const { return _persisted; }
    const GameEventStorage& Storage() const { return _storage; }

private:
    void Append(Event event, uint64_t batchId);
    void Save() const;
    // Removes the persisted events of the batch, or frees them for a later one; true when any were its.
    bool RemovePersistedOf(uint64_t batchId);
    void ReleasePersistedOf(uint64_t batchId);

    GameEventStorage _storage;
    size_t _maxPersisted;
    std::vector<Event> _pending;
    std::vector<Event> _persisted;
    std::vector<uint64_t> _persistedBatch;  // per persisted event: the batch carrying it, 0 for none
    std::map<uint64_t, std::vector<Event>> _inFlight;  // per batch: its events not in the file
    uint64_t _lastBatchId = 0;
};

}  // namespace ScriptsCore::Tools::Events
