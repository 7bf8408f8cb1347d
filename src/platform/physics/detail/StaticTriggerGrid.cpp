#include "platform/physics/detail/StaticTriggerGrid.h"

#include <algorithm>
#include <cmath>

namespace Platform::PhysicsDetail {
namespace {
constexpr uint64_t kEmpty = ~0ull;
constexpr int kMaxCellsPerEntry = 64;
constexpr float kPad = 1e-4f;  // a hit exactly on a cell border still finds its entry

uint64_t Mix(uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ull;
    k ^= k >> 33;
    return k;
}
}  // namespace

StaticTriggerGrid::StaticTriggerGrid(float cellSize)
    : _cellSize(cellSize > 0 ? cellSize : 1.0f), _inv(1.0f / _cellSize), _keys(64, kEmpty), _slots(64, -1) {}

uint64_t StaticTriggerGrid::Key(int x, int y, int z) {
    // 21 bits per axis, offset so that negative cells pack too.
    auto u = [](int v) { return static_cast<uint64_t>(static_cast<uint32_t>(v + (1 << 20)) & 0x1fffffu); };
    return u(x) | (u(y) << 21) | (u(z) << 42);
}

int StaticTriggerGrid::CellOf(float v) const {
    return static_cast<int>(std::floor(std::clamp(v * _inv, -1048000.0f, 1048000.0f)));
}

void StaticTriggerGrid::CellRange(const Bounds& b, int lo[3], int hi[3]) const {
    lo[0] = CellOf(b.min.x - kPad);
    lo[1] = CellOf(b.min.y - kPad);
    lo[2] = CellOf(b.min.z - kPad);
    hi[0] = CellOf(b.max.x + kPad);
    hi[1] = CellOf(b.max.y + kPad);
    hi[2] = CellOf(b.max.z + kPad);
}

bool StaticTriggerGrid::Oversized(const int lo[3], const int hi[3]) const {
    int64_t n = 1;
    for (int i = 0; i < 3; ++i) n *= static_cast<int64_t>(hi[i] - lo[i] + 1);
    return n > kMaxCellsPerEntry;
}

int StaticTriggerGrid::Find(uint64_t key) const {
    const size_t mask = _keys.size() - 1;
    for (size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
        if (_keys[i] == key) return _slots[i];
        if (_keys[i] == kEmpty) return -1;
    }
}

int StaticTriggerGrid::FindOrAdd(uint64_t key) {
    if ((_cells.size() + 1) * 2 > _keys.size()) Grow();
    const size_t mask = _keys.size() - 1;
    for (size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
        if (_keys[i] == key) return _slots[i];
        if (_keys[i] == kEmpty) {
            _keys[i] = key;
            _slots[i] = static_cast<int32_t>(_cells.size());
            _cells.emplace_back();
            return _slots[i];
        }
    }
}

void StaticTriggerGrid::Grow() {
    std::vector<uint64_t> keys(_keys.size() * 2, kEmpty);
    std::vector<int32_t> slots(keys.size(), -1);
    const size_t mask = keys.size() - 1;
    for (size_t j = 0; j < _keys.size(); ++j) {
        if (_keys[j] == kEmpty) continue;
        size_t i = Mix(_keys[j]) & mask;
        while (keys[i] != kEmpty) i = (i + 1) & mask;
        keys[i] = _keys[j];
        slots[i] = _slots[j];
    }
    _keys.swap(keys);
    _slots.swap(slots);
}

void StaticTriggerGrid::Insert(uint32_t id, const Bounds& b) {
    if (_count == 0) _extent = b;
    else _extent.Encapsulate(b);
    ++_count;
    int lo[3], hi[3];
    CellRange(b, lo, hi);
    if (Oversized(lo, hi)) {
        _oversized.push_back(id);
        return;
    }
    for (int x = lo[0]; x <= hi[0]; ++x)
        for (int y = lo[1]; y <= hi[1]; ++y)
            for (int z = lo[2]; z <= hi[2]; ++z) _cells[static_cast<size_t>(FindOrAdd(Key(x, y, z)))].push_back(id);
}

void StaticTriggerGrid::Remove(uint32_t id, const Bounds& b) {
    auto drop = [id](std::vector<uint32_t>& v) {
        auto it = std::find(v.begin(), v.end(), id);
        if (it == v.end()) return;
        *it = v.back();
        v.pop_back();
    };
    --_count;
    int lo[3], hi[3];
    CellRange(b, lo, hi);
    if (Oversized(lo, hi)) {
        drop(_oversized);
    } else {
        for (int x = lo[0]; x <= hi[0]; ++x)
            for (int y = lo[1]; y <= hi[1]; ++y)
                for (int z = lo[2]; z <= hi[2]; ++z) {
                    int c = Find(Key(x, y, z));
                    if (c >= 0) drop(_cells[static_cast<size_t>(c)]);
                }
    }
    if (_count == 0) _extent = Bounds{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
}

size_t StaticTriggerGrid::MemoryBytes() const {
    size_t bytes = _keys.capacity() * sizeof(uint64_t) + _slots.capacity() * sizeof(int32_t) +
                   _cells.capacity() * sizeof(std::vector<uint32_t>) + _oversized.capacity() * sizeof(uint32_t);
    for (auto& c : _cells) bytes += c.capacity() * sizeof(uint32_t);
    return bytes;
}

}  // namespace Platform::PhysicsDetail
