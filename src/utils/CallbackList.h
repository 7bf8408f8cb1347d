#pragma once
// An ordered list of callbacks. Callbacks may add or remove entries while being notified; such a
// change takes effect from the next notification on.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Core {

template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackList() = default;
    // A copied record keeps its listeners (tables are copied into the registry while authoring).
    CallbackList(const CallbackList& o) : _entries(Copy(o)), _lastId(o._lastId) {}
    CallbackList& operator=(const CallbackList& o) {
        if (this != &o) {
            _entries = Copy(o);
            _lastId = o._lastId;
        }
        return *this;
    }
    CallbackList(CallbackList&&) noexcept = default;
    CallbackList& operator=(CallbackList&&) noexcept = default;

    // Returns an id for Remove; ids are never reused within one list.
    int Add(Callback callback) {
        Own().push_back({++_lastId, std::make_shared<Callback>(std::move(callback))});
        return _lastId;
    }
    void Remove(int id) {
        if (!_entries) return;
        std::erase_if(*_entries, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { _entries.reset(); }
    bool Empty() const { return !_entries || _entries->empty(); }
    size_t Size() const { return _entries ? _entries->size() : 0; }

    // In registration order, over the list as it stood when the notification began.
    void Invoke(Args... args) const {
        if (!_entries || _entries->empty()) return;
        const std::vector<Entry> snapshot = *_entries;
        for (const Entry& e : snapshot) (*e.callback)(args...);
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Callback> callback;
    };
    static std::unique_ptr<std::vector<Entry>> Copy(const CallbackList& o) {
        return o._entries ? std::make_unique<std::vector<Entry>>(*o._entries) : nullptr;
    }
    std::vector<Entry>& Own() {
        if (!_entries) _entries = std::make_unique<std::vector<Entry>>();
        return *_entries;
    }
    // Boxed so that an unused list costs one pointer: every gamestat carries two of them.
    std::unique_ptr<std::vector<Entry>> _entries;
    int _lastId = 0;
};

}  // namespace Core
