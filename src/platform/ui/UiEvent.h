#pragma once
// A list of listeners called in the order they were added. Each listener gets an id, so the one
// who wired it can remove it again without comparing functions.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Platform {

using UiListenerId = uint64_t;

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiListenerId AddListener(Listener listener) {
        _listeners.push_back({++_nextId, std::move(listener)});
        return _nextId;
    }
    bool RemoveListener(UiListenerId id) {
        return std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t ListenerCount() const { return _listeners.size(); }

    // Works on a copy: a listener may add or remove listeners while being called.
    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = _listeners;
        for (const Entry& e : snapshot) e.fn(args...);
    }

private:
    struct Entry {
        UiListenerId id;
        Listener fn;
    };
    std::vector<Entry> _listeners;
    UiListenerId _nextId = 0;
};

}  // namespace Platform
