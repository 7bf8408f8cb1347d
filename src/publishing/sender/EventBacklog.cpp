/*
 * Holds events that wait to be sent and keeps them in a journal until they are delivered or
 * dropped. New events enter _pending, or go straight to _persisted, which is bounded by
 * _maxPersisted. TakeBatch draws on both: pending events move to _inFlight, while persisted ones
 * stay in place, marked with the batch id. Delivered and Drop then remove the batch, and Retry
 * returns it to _persisted. Events, journal ids and batch marks sit in parallel containers that
 * must change together. Load comes first, as it resets the marks.
 */
#include "publishing/sender/EventBacklog.h"

#include <algorithm>
#include <span>

#include "platform/log/Log.h"
#include "platform/storage/Files.h"

namespace ScriptsCore::Tools::Events {
namespace {
// The document around the events, {"events":[ and ]}; each event adds its text and a comma.
constexpr size_t kDocumentBytes = 13;
}  // namespace

EventBacklog::EventBacklog(EventJournal journal, GameEventStorage legacyFile, size_t maxPersisted)
    : _journal(std::move(journal)), _legacyFile(std::move(legacyFile)), _maxPersisted(maxPersisted) {}

void EventBacklog::Load() {
    for (JournalEntry& e : _journal.Open()) {
        _persisted.push_back(std::move(e.event));
        _persistedIds.push_back(e.id);
    }
    // Zero marks an event as being in no batch, free for TakeBatch.
    _persistedBatch.assign(_persisted.size(), 0);
    size_t dropped = 0;
    const bool legacy = Platform::Files::Exists(_legacyFile.EventStorageFilePath());
    if (legacy)
        for (Event& e : _legacyFile.GetSavedEvents()) {
            const uint64_t id = _journal.Append(e);
            dropped += Append(std::move(e), id, 0);
        }
    // A kill leaves pending events in the journal, and a file from a build with a larger bound
    // may hold more: the newest are kept.
    if (_persisted.size() > _maxPersisted) {
        // With 120 events and a bound of 100, the first 20 go. Their journal ids are copied out
        // before the erases below discard them.
        const size_t over = _persisted.size() - _maxPersisted;
        const auto cut = static_cast<std::ptrdiff_t>(over);
        _journal.Remove(std::vector<uint64_t>(_persistedIds.begin(), _persistedIds.begin() + cut));
        _persisted.erase(_persisted.begin(), _persisted.begin() + cut);
        _persistedIds.erase(_persistedIds.begin(), _persistedIds.begin() + cut);
        _persistedBatch.erase(_persistedBatch.begin(), _persistedBatch.begin() + cut);
        dropped += over;
    }
    Dropped(dropped);
    // The old file goes only once the journal has its events; until then a crash reads it again.
    if (legacy && _journal.Flush()) Platform::Files::Remove(_legacyFile.EventStorageFilePath());
}

// Callers add up their losses first, so a whole loop gives one warning at most.
void EventBacklog::Dropped(size_t count) {
    if (count == 0) return;
    Platform::Log::Warning(std::string(kLogTag) + "dropped the oldest " + std::to_string(count) +
                           (count == 1 ? " event" : " events") + ": at most " + std::to_string(_maxPersisted) +
                           " wait to be sent");
}

void EventBacklog::AddPending(Event event) {
    // Journalled first, because the next line moves the event away.
    _pendingIds.push_back(_journal.Append(event));
    _pending.push_back(std::move(event));
}

// Returns the number of events lost, 0 or 1. A full list gives up its oldest event; with a bound
// of 0 the new one goes instead. The loser leaves the journal too, or the next Load would bring it
// back.
size_t EventBacklog::Append(Event event, uint64_t journalId, uint64_t batchId) {
    if (_maxPersisted == 0) {
        _journal.Remove(std::span<const uint64_t>(&journalId, 1));
        return 1;
    }
    size_t dropped = 0;
    if (_persisted.size() >= _maxPersisted) {
        _journal.Remove(std::span<const uint64_t>(&_persistedIds.front(), 1));
        _persisted.pop_front();
        _persistedIds.pop_front();
        _persistedBatch.pop_front();
        dropped = 1;
    }
    _persisted.push_back(std::move(event));
    _persistedIds.push_back(journalId);
    _persistedBatch.push_back(batchId);
    return dropped;
}

void EventBacklog::Persist(Event event) {
    const uint64_t id = _journal.Append(event);
    Dropped(Append(std::move(event), id, 0));
}

std::optional<EventBacklog::Batch> EventBacklog::TakeBatch(size_t maxCount, size_t maxBytes) {
    Batch batch;
    batch.id = _lastBatchId + 1;
    std::vector<const Event*> events;
    size_t bytes = kDocumentBytes;
    const auto fits = [&](const Event& e) {
        // The first event is taken whatever its size, or an oversized one would block the queue.
        // After that the total must fit: texts of 40 and 50 bytes count as 13 + 41 + 51 = 105.
        return events.empty() || (events.size() < maxCount && bytes + e.Json().size() + 1 <= maxBytes);
    };
    size_t fromPending = 0;
    while (fromPending < _pending.size() && fits(_pending[fromPending])) {
        bytes += _pending[fromPending].Json().size() + 1;
        events.push_back(&_pending[fromPending++]);
    }
    // Persisted events join only when no pending one had to be left behind.
    if (fromPending == _pending.size())
        for (size_t i = 0; i < _persisted.size(); ++i) {
            if (_persistedBatch[i] != 0) continue;
            // Stops here rather than trying a smaller event further on, which keeps the order.
            if (!fits(_persisted[i])) break;
            bytes += _persisted[i].Json().size() + 1;
            events.push_back(&_persisted[i]);
            _persistedBatch[i] = batch.id;
        }
    if (events.empty()) return std::nullopt;
    _lastBatchId = batch.id;
    batch.count = events.size();
    // Must come before the moves below, because `events` points into _pending.
    batch.body = Event::ToJson(events);
    const auto taken = static_cast<std::ptrdiff_t>(fromPending);
    Share& share = _inFlight[batch.id];
    share.events.assign(std::make_move_iterator(_pending.begin()), std::make_move_iterator(_pending.begin() + taken));
    share.ids.assign(_pendingIds.begin(), _pendingIds.begin() + taken);
    _pending.erase(_pending.begin(), _pending.begin() + taken);
    _pendingIds.erase(_pendingIds.begin(), _pendingIds.begin() + taken);
    return batch;
}

// Compacts the three containers in place, in order, and adds the removed ids to `ids`. For batch 7
// and marks 7, 0, 7, 0, elements 1 and 3 move to 0 and 1, and the tail is cut at 2.
void EventBacklog::RemovePersistedOf(uint64_t batchId, std::vector<uint64_t>& ids) {
    size_t kept = 0;
    for (size_t i = 0; i < _persisted.size(); ++i) {
        if (_persistedBatch[i] == batchId) {
            ids.push_back(_persistedIds[i]);
            continue;
        }
        if (kept != i) {
            _persisted[kept] = std::move(_persisted[i]);
            _persistedIds[kept] = _persistedIds[i];
            _persistedBatch[kept] = _persistedBatch[i];
        }
        ++kept;
    }
    _persisted.erase(_persisted.begin() + static_cast<std::ptrdiff_t>(kept), _persisted.end());
    _persistedIds.resize(kept);
    _persistedBatch.resize(kept);
}

void EventBacklog::ReleasePersistedOf(uint64_t batchId) {
    std::replace(_persistedBatch.begin(), _persistedBatch.end(), batchId, uint64_t{0});
}

// Collects the ids of both parts of the batch, so the journal is told once. The id must come from
// TakeBatch: 0 would match the free events.
void EventBacklog::Forget(uint64_t batchId) {
    std::vector<uint64_t> ids;
    if (auto it = _inFlight.find(batchId); it != _inFlight.end()) {
        ids = std::move(it->second.ids);
        _inFlight.erase(it);
    }
    RemovePersistedOf(batchId, ids);
    _journal.Remove(ids);
}

void EventBacklog::Delivered(uint64_t batchId) { Forget(batchId); }

void EventBacklog::Drop(uint64_t batchId) { Forget(batchId); }

// Persisted events become free where they stand; those that came from _pending join the end of
// _persisted under their old journal ids, so they are not journalled twice.
void EventBacklog::Retry(uint64_t batchId) {
    ReleasePersistedOf(batchId);
    auto it = _inFlight.find(batchId);
    if (it == _inFlight.end()) return;
    size_t dropped = 0;
    for (size_t i = 0; i < it->second.events.size(); ++i)
        dropped += Append(std::move(it->second.events[i]), it->second.ids[i], 0);
    _inFlight.erase(it);
    Dropped(dropped);
}

// Events in flight keep their batch id as the mark, so a later Delivered or Drop still removes
// them and a later Retry frees them. The emptied shares stay in the map, and a second call has
// nothing to append from them.
void EventBacklog::PersistUnsent() {
    size_t dropped = 0;
    for (auto& [batchId, share] : _inFlight) {
        for (size_t i = 0; i < share.events.size(); ++i) dropped += Append(std::move(share.events[i]), share.ids[i], batchId);
        share.events.clear();
        share.ids.clear();
    }
    for (size_t i = 0; i < _pending.size(); ++i) dropped += Append(std::move(_pending[i]), _pendingIds[i], 0);
    _pending.clear();
    _pendingIds.clear();
    Dropped(dropped);
    _journal.Flush();
}

size_t EventBacklog::EventsOnDisk() {
    _journal.Flush();
    return _journal.EventsOnDisk();
}

}  // namespace ScriptsCore::Tools::Events
