#pragma once
// The active components of one kind (mesh renderers, lights…), kept by the engine so a driver
// walks exactly what it draws and never the scene. Components join when they activate and leave
// when they deactivate; both are constant time, so tens of thousands of grass blades come and go
// cheaply. The order of the list carries no meaning.
#include <cstddef>
#include <vector>

#include "platform/scene/Engine.h"

namespace Platform {

template <class T>
class RenderList;

// Where a component sits in its list; -1 while not listed.
class RenderListEntry {
public:
    bool IsListed() const { return _listIndex >= 0; }

protected:
    RenderListEntry() = default;
    ~RenderListEntry() = default;
    RenderListEntry(const RenderListEntry&) {}
    RenderListEntry& operator=(const RenderListEntry&) { return *this; }

private:
    template <class>
    friend class RenderList;
    std::ptrdiff_t _listIndex = -1;
};

template <class T>
class RenderList : public EngineService {
public:
    explicit RenderList(Engine&) {}
    static RenderList& Of(Engine& engine) { return engine.Service<RenderList<T>>(); }

    void Add(T& item) {
        RenderListEntry& e = item;
        if (e._listIndex >= 0) return;
        e._listIndex = static_cast<std::ptrdiff_t>(_items.size());
        _items.push_back(&item);
    }
    void Remove(T& item) {
        RenderListEntry& e = item;
        const std::ptrdiff_t i = e._listIndex;
        if (i < 0 || static_cast<size_t>(i) >= _items.size() || _items[static_cast<size_t>(i)] != &item) return;
        T* last = _items.back();
        _items[static_cast<size_t>(i)] = last;
        static_cast<RenderListEntry&>(*last)._listIndex = i;
        _items.pop_back();
        e._listIndex = -1;
    }
    const std::vector<T*>& Items() const { return _items; }
    size_t Count() const { return _items.size(); }

private:
    std::vector<T*> _items;
};

}  // namespace Platform
