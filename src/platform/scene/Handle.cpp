#include "platform/scene/Handle.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace Platform {

void HandleTable::Grow() {
    const uint32_t capacity = std::max<uint32_t>(1024, _capacity * 2);
    auto* slots = static_cast<Slot*>(std::malloc(sizeof(Slot) * capacity));
    if (!slots) throw std::bad_alloc();
    if (_count > 0) std::memcpy(slots, _slots, sizeof(Slot) * _count);
    std::free(_slots);
    _slots = slots;
    _capacity = capacity;
}

uint32_t HandleTable::Acquire(Trackable* target) {
    if (_count == 0) {
        Grow();
        _slots[0] = {nullptr, 1};
        _count = 1;
    }
    if (_freeHead != 0) {
        const uint32_t index = _freeHead;
        _freeHead = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(_slots[index].target));
        _slots[index].target = target;
        return index;
    }
    if (_count == _capacity) Grow();
    _slots[_count] = {target, 1};
    return _count++;
}

void HandleTable::Release(uint32_t index) {
    // A new generation invalidates every Ref to the old occupant; 0 is never a live generation.
    Slot& slot = _slots[index];
    if (++slot.generation == 0) slot.generation = 1;
    slot.target = reinterpret_cast<Trackable*>(static_cast<uintptr_t>(_freeHead));
    _freeHead = index;
}

}  // namespace Platform
