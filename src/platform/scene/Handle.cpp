/*
 * Hands out and takes back the slots that Trackable objects hold for life. Acquire reuses the most
 * recently released index if there is one, otherwise it takes the next unused slot, and grows both
 * arrays together when they are full.
 */
#include "platform/scene/Handle.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace Platform {

void HandleTable::Grow() {
    const uint32_t capacity = std::max<uint32_t>(1024, _capacity * 2);
    auto* slots = static_cast<Slot*>(std::malloc(sizeof(Slot) * capacity));
    // The free stack never holds more than every slot.
    auto* free = static_cast<uint32_t*>(std::malloc(sizeof(uint32_t) * capacity));
    // Both blocks are checked before any member changes, so a failed allocation leaves the table
    // as it was.
    if (!slots || !free) {
        std::free(slots);
        std::free(free);
        throw std::bad_alloc();
    }
    if (_count > 0) std::memcpy(slots, _slots, sizeof(Slot) * _count);
    if (_freeCount > 0) std::memcpy(free, _free, sizeof(uint32_t) * _freeCount);
    std::free(_slots);
    std::free(_free);
    _slots = slots;
    _free = free;
    _capacity = capacity;
}

uint32_t HandleTable::Acquire(Trackable* target) {
    if (_count == 0) {
        Grow();
        // Reserves slot 0, which an empty Ref refers to; the first handle given out is therefore
        // 1.
        _slots[0] = {nullptr, 1};
        _count = 1;
    }
    if (_freeCount > 0) {
        const uint32_t index = _free[--_freeCount];
        // The generation stays as Release left it, so Refs to the previous occupant do not match
        // the new one.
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
    slot.target = nullptr;
    _free[_freeCount++] = index;
}

}  // namespace Platform
