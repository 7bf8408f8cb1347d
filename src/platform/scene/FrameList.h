#pragma once
// The components visited by one per-frame pass. Removal leaves a hole (so a pass in progress is
// never disturbed); holes are squeezed out between passes.
#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

class FrameList {
public:
    explicit FrameList(int slotIndex) : _slotIndex(slotIndex) {}

    void Add(Component& c, int32_t& slot) {
        slot = static_cast<int32_t>(_items.size());
        _items.push_back(&c);
    }
    void Remove(int32_t& slot) {
        _items[static_cast<size_t>(slot)] = nullptr;
        slot = -1;
        ++_holes;
    }
    size_t Size() const { return _items.size(); }
    Component* At(size_t i) const { return _items[i]; }
    size_t LiveCount() const { return _items.size() - _holes; }
    // `slots` reads a component's slot array; each list owns one entry of it.
    template <class SlotAccess>
    void Compact(SlotAccess slotOf) {
        if (_holes == 0) return;
        size_t w = 0;
        for (Component* c : _items) {
            if (!c) continue;
            slotOf(*c, _slotIndex) = static_cast<int32_t>(w);
            _items[w++] = c;
        }
        _items.resize(w);
        _holes = 0;
    }

private:
    std::vector<Component*> _items;
    size_t _holes = 0;
    int _slotIndex;
};

}  // namespace Platform
