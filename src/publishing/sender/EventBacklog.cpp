#include "publishing/sender/EventBacklog.h"

#include <algorithm>

namespace ScriptsCore::Tools::Events {

EventBacklog::EventBacklog(GameEventStorage storage, size_t maxPersisted)
    : _storage(std::move(storage)), _maxPersisted(maxPersisted) {}

void EventBacklog::Load() {
    _persisted = _storage.GetSavedEvents();
    // A file from a build with a larger bound keeps its newest events.
    if (_persisted.size() > _maxPersisted)
        _persisted.erase(_persisted.begin(), _persisted.end() - static_cast<std::ptrdiff_t>(_maxPersisted));
    _persistedBatch.assign(_persisted.size(), 0);
}

void EventBacklog::AddPending(Event event) { _pending.push_back(std::move(event)); }

void EventBacklog::Append(Event event, uint64_t batchId) {
    if (_maxPersisted == 0) return;
    if (_persisted.size() >= _maxPersisted) {
        _persisted.erase(_persisted.begin());
        _persistedBatch.erase(_persistedBatch.begin());
    }
    _persisted.push_back(std::move(event));
    _persistedBatch.push_back(batchId);
}

void EventBacklog::Persist(Event event) {
    Append(std::move(event), 0);
    Save();
}

void EventBacklog::Save() const { _storage.SaveEvents(_persisted); }

std::optional<EventBacklog::Batch> EventBacklog::TakeBatch() {
    const auto idle = static_cast<size_t>(std::count(_persistedBatch.begin(), _persistedBatch.end(), 0));
    if (_pending.empty() && idle == 0) return std::nullopt;
    Batch batch;
    batch.id = ++_lastBatchId;
    batch.count = _pending.size() + idle;
    std::vector<Event> events;
    events.reserve(batch.count);
    for (const Event& e : _pending) events.push_back(e);
    for (size_t i = 0; i < _persisted.size(); ++i)
        if (_persistedBatch[i] == 0) {
            events.push_back(_persisted[i]);
            _persistedBatch[i] = batch.id;
        }
    batch.body = Event::ToJson(events);
    _inFlight[batch.id] = std::move(_pending);
    _pending.clear();
    return batch;
}

bool EventBacklog::RemovePersistedOf(uint64_t batchId) {
    bool any = false;
    size_t kept = 0;
    for (size_t i = 0; i < _persisted.size(); ++i) {
        if (_persistedBatch[i] == batchId) {
            any = true;
            continue;
        }
        if (kept != i) {
            _persisted[kept] = std::move(_persisted[i]);
            _persistedBatch[kept] = _persistedBatch[i];
        }
        ++kept;
    }
    _persisted.erase(_persisted.begin() + static_cast<std::ptrdiff_t>(kept), _persisted.end());
    _persistedBatch.resize(kept);
    return any;
}

void EventBacklog::ReleasePersistedOf(uint64_t batchId) {
    std::replace(_persistedBatch.begin(), _persistedBatch.end(), batchId, uint64_t{0});
}

void EventBacklog::Delivered(uint64_t batchId) {
    _inFlight.erase(batchId);
    if (RemovePersistedOf(batchId)) Save();
}

void EventBacklog::Drop(uint64_t batchId) { Delivered(batchId); }

void EventBacklog::Retry(uint64_t batchId) {
    ReleasePersistedOf(batchId);
    auto it = _inFlight.find(batchId);
    if (it == _inFlight.end()) return;
    const bool fromMemory = !it->second.empty();
    for (Event& e : it->second) Append(std::move(e), 0);
    _inFlight.erase(it);
    if (fromMemory) Save();
}

void EventBacklog::PersistUnsent() {
    bool changed = false;
    for (auto& [batchId, events] : _inFlight) {
        changed = changed || !events.empty();
        for (Event& e : events) Append(std::move(e), batchId);
        events.clear();
    }
    changed = changed || !_pending.empty();
    for (Event& e : _pending) Append(std::move(e), 0);
    _pending.clear();
    if (changed) Save();
}

}  // namespace ScriptsCore::Tools::Events
