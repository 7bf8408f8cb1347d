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

uint64_t StaticTriggerGrid::Key(int x, int z) {
    // Offset so that negative columns pack too; cells are clamped well inside ±2^21, so no key is
    // ever the empty marker.
    auto u = [](int v) { return static_cast<uint64_t>(static_cast<uint32_t>(v + (1 << 21))); };
    return u(x) | (u(z) << 32);
}

int StaticTriggerGrid::CellOf(float v) const {
    return static_cast<int>(std::floor(std::clamp(v * _inv, -1048000.0f, 1048000.0f)));
}

void StaticTriggerGrid::CellRange(const Bounds& b, int lo[2], int hi[2]) const {
    lo[0] = CellOf(b.min.x - kPad);
    lo[1] = CellOf(b.min.z - kPad);
    hi[0] = CellOf(b.max.x + kPad);
    hi[1] = CellOf(b.max.z + kPad);
}

bool StaticTriggerGrid::Oversized(const int lo[2], const int hi[2]) const {
    const int64_t n = static_cast<int64_t>(hi[0] - lo[0] + 1) * static_cast<int64_t>(hi[1] - lo[1] + 1);
    return n > kMaxCellsPerEntry;
}

int StaticTriggerGrid::Find(uint64_t key) const {
    const size_t mask = _keys.size() - 1;
    for (size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
        if (_keys[i] == key) return _slots[i];
        if (_keys[i] == kEmpty) return -1;
    }
}

// Entries are added and removed in runs over the same column (a field's blades are made row by
// row), and the key table is scattered by its hash: the last column found is kept for the next
// change. Columns never go away. Queries, which may run on several threads, do not use it.
int StaticTriggerGrid::FindOrAdd(uint64_t key) {
    if (key == _lastKey) return _lastCell;
    _lastKey = key;
    _lastCell = FindOrAddInTable(key);
    return _lastCell;
}

int StaticTriggerGrid::FindForChange(uint64_t key) {
    if (key == _lastKey) return _lastCell;
    const int cell = Find(key);
    if (cell >= 0) {
        _lastKey = key;
        _lastCell = cell;
    }
    return cell;
}

int StaticTriggerGrid::FindOrAddInTable(uint64_t key) {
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
    int lo[2], hi[2];
    CellRange(b, lo, hi);
    if (Oversized(lo, hi)) {
        _oversized.push_back(id);
        return;
    }
    for (int x = lo[0]; x <= hi[0]; ++x)
        for (int z = lo[1]; z <= hi[1]; ++z) _cells[static_cast<size_t>(FindOrAdd(Key(x, z)))].push_back(id);
}

void StaticTriggerGrid::Remove(uint32_t id, const Bounds& b) {
    auto drop = [id](std::vector<uint32_t>& v) {
        auto it = std::find(v.begin(), v.end(), id);
        if (it == v.end()) return;
        *it = v.back();
        v.pop_back();
    };
    --_count;
    int lo[2], hi[2];
    CellRange(b, lo, hi);
    if (Oversized(lo, hi)) {
        drop(_oversized);
    } else {
        for (int x = lo[0]; x <= hi[0]; ++x)
            for (int z = lo[1]; z <= hi[1]; ++z) {
                int c = FindForChange(Key(x, z));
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
