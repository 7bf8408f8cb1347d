#pragma once
// Weak, generation-checked handles. Every scene object and component owns a slot in one table;
// a Ref remembers (slot, generation) and reads empty once the target has been destroyed.
#include <cstdint>

namespace Platform {

class Trackable;

class HandleTable {
public:
    static uint32_t Acquire(Trackable* target);
    static void Release(uint32_t index);
    // Inline and one memory read: every Ref::Get of every frame comes through here.
    static Trackable* Resolve(uint32_t index, uint32_t generation) {
        return index < _count && _slots[index].generation == generation ? _slots[index].target : nullptr;
    }
    static uint32_t Generation(uint32_t index) { return _slots[index].generation; }
    // Starts reading a slot that will be resolved soon (batch loops over cold handles).
    static void Prefetch(uint32_t index) {
        if (index < _count) __builtin_prefetch(&_slots[index]);
    }

private:
    // A slot's target and generation side by side. Slot 0 is never handed out. The free slots
    // are a stack of indices apart from the slots: a level's spawn takes tens of thousands of
    // them in a row, and a dense stack reads in sequence where a list threaded through the slots
    // would wait on one scattered read per handle. Plain constant-initialized storage: objects
    // made during static initialization find the table ready.
    struct Slot {
        Trackable* target;
        uint32_t generation;
    };
    static void Grow();
    static inline constinit Slot* _slots = nullptr;
    static inline constinit uint32_t* _free = nullptr;
    static inline constinit uint32_t _count = 0;
    static inline constinit uint32_t _capacity = 0;
    static inline constinit uint32_t _freeCount = 0;
};

class Trackable {
public:
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    uint32_t Slot() const { return _slot; }
    uint32_t Generation() const { return HandleTable::Generation(_slot); }

protected:
    Trackable() : _slot(HandleTable::Acquire(this)) {}
    ~Trackable() { HandleTable::Release(_slot); }

private:
    uint32_t _slot;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) {  // NOLINT: implicit from a pointer on purpose
        if (target) {
            _slot = target->Slot();
            _gen = target->Generation();
        }
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT: upcast

    T* Get() const { return static_cast<T*>(HandleTable::Resolve(_slot, _gen)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Whether the target is still there; unlike the other reads it needs no complete T, so a
    // holder that only names the target's type can ask it too.
    bool IsAlive() const { return HandleTable::Resolve(_slot, _gen) != nullptr; }
    void Prefetch() const { HandleTable::Prefetch(_slot); }
    bool operator==(const Ref& o) const { return _slot == o._slot && _gen == o._gen; }
    bool IsSet() const { return _slot != 0; }
    void Reset() {
        _slot = 0;
        _gen = 0;
    }

private:
    uint32_t _slot = 0;
    uint32_t _gen = 0;
};

}  // namespace Platform
