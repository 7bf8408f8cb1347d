#include "platform/scene/Handle.h"

namespace Platform {

std::vector<Trackable*>& HandleTable::Ptrs() {
    static std::vector<Trackable*> ptrs{nullptr};
    return ptrs;
}

std::vector<uint32_t>& HandleTable::Gens() {
    static std::vector<uint32_t> gens{1};
    return gens;
}

uint32_t& HandleTable::FreeHead() {
    static uint32_t head = 0;
    return head;
}

uint32_t HandleTable::Acquire(Trackable* target) {
    auto& ptrs = Ptrs();
    auto& gens = Gens();
    uint32_t& head = FreeHead();
    if (head != 0) {
        uint32_t index = head;
        // A free slot's pointer field holds the next free index.
        head = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(ptrs[index]));
        ptrs[index] = target;
        return index;
    }
    ptrs.push_back(target);
    gens.push_back(1);
    return static_cast<uint32_t>(ptrs.size() - 1);
}

void HandleTable::Release(uint32_t index) {
    auto& ptrs = Ptrs();
    auto& gens = Gens();
    // A new generation invalidates every Ref to the old occupant; 0 is never a live generation.
    if (++gens[index] == 0) gens[index] = 1;
    uint32_t& head = FreeHead();
    ptrs[index] = reinterpret_cast<Trackable*>(static_cast<uintptr_t>(head));
    head = index;
}

}  // namespace Platform
