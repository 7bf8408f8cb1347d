#pragma once
// The components a scene object owns, in the order they were added. Nearly every object has one to
// three: those are kept inside the object itself, and only a longer list takes memory of its own
// (a level's spawn makes tens of thousands of objects, each an allocation fewer).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "platform/scene/Component.h"

namespace Platform {

class ComponentList {
public:
    using Item = std::unique_ptr<Component>;

    ComponentList() = default;
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;
    ~ComponentList() {
        Clear();
        if (_data != Inline()) ::operator delete(_data);
    }

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    Item* begin() { return _data; }
    Item* end() { return _data + _size; }
    const Item* begin() const { return _data; }
    const Item* end() const { return _data + _size; }
    Item& operator[](size_t i) { return _data[i]; }
    const Item& operator[](size_t i) const { return _data[i]; }

    void reserve(size_t capacity) {
        if (capacity > _capacity) Reallocate(capacity);
    }
    void push_back(Item item) {
        if (_size == _capacity) Reallocate(_capacity * 2);
        new (_data + _size) Item(std::move(item));
        ++_size;
    }
    // Removes one item, keeping the order of the others; returns the position after it.
    Item* erase(Item* at) {
        for (Item* p = at; p + 1 < end(); ++p) *p = std::move(p[1]);
        --_size;
        _data[_size].~Item();
        return at;
    }

private:
    static constexpr uint32_t kInline = 3;

    Item* Inline() { return std::launder(reinterpret_cast<Item*>(_inline)); }
    // In the order they were added.
    void Clear() {
        for (uint32_t i = 0; i < _size; ++i) _data[i].~Item();
        _size = 0;
    }
    void Reallocate(size_t capacity) {
        auto* grown = static_cast<Item*>(::operator new(capacity * sizeof(Item)));
        for (uint32_t i = 0; i < _size; ++i) {
            new (grown + i) Item(std::move(_data[i]));
            _data[i].~Item();
        }
        if (_data != Inline()) ::operator delete(_data);
        _data = grown;
        _capacity = static_cast<uint32_t>(capacity);
    }

    alignas(Item) unsigned char _inline[kInline * sizeof(Item)];
    Item* _data = Inline();
    uint32_t _size = 0;
    uint32_t _capacity = kInline;
};

}  // namespace Platform
