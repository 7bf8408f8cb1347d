#pragma once
// Index of the static triggers: a uniform hash grid of square columns over the ground plane
// (x, z), each holding whatever stands in it at any height. An entry is listed in every column its
// bounds touch; entries spanning too many columns go to a short list every query checks. Adding or
// moving an entry touches only its own columns, and nothing here runs per step: the moving
// colliders ask the grid for what lies around them. Columns rather than cubes: triggers stand on
// the ground, one layer deep, and a blade resting on a cell border in height would be listed twice
// as often in cubes.
#include <cstdint>
#include <vector>

#include "platform/math/Bounds.h"

namespace Platform::PhysicsDetail {

class StaticTriggerGrid {
public:
    explicit StaticTriggerGrid(float cellSize = 1.0f);

    void Insert(uint32_t id, const Bounds& bounds);
    // `bounds` must be those the entry was inserted with.
    void Remove(uint32_t id, const Bounds& bounds);
    size_t Count() const { return _count; }
    // Bounds of everything inserted since the grid was last empty (never shrinks meanwhile).
    const Bounds& Extent() const { return _extent; }
    float CellSize() const { return _cellSize; }
    size_t MemoryBytes() const;

    // Visits the ids listed in the cells overlapping `bounds`; an id may come more than once.
    template <class F>
    void Query(const Bounds& bounds, F&& visit) const {
        if (_count == 0) return;
        for (uint32_t id : _oversized) visit(id);
        if (!bounds.Intersects(_extent)) return;
        int lo[2], hi[2];
        CellRange(bounds, lo, hi);
        for (int x = lo[0]; x <= hi[0]; ++x)
            for (int z = lo[1]; z <= hi[1]; ++z) {
                int c = Find(Key(x, z));
                if (c < 0) continue;
                for (uint32_t id : _cells[static_cast<size_t>(c)]) visit(id);
            }
    }

    // Walks the cells along the ray in order. `visit(id)` returns the distance of the best hit so
    // far (or maxDistance); the walk stops once the next cell starts beyond it.
    template <class F>
    void Ray(Vec3 origin, Vec3 direction, float maxDistance, F&& visit) const;

private:
    static uint64_t Key(int x, int z);
    int Find(uint64_t key) const;
    int FindOrAdd(uint64_t key);
    int FindOrAddInTable(uint64_t key);
    int FindForChange(uint64_t key);
    void Grow();
    // The columns (x, z) the bounds touch.
    void CellRange(const Bounds& b, int lo[2], int hi[2]) const;
    bool Oversized(const int lo[2], const int hi[2]) const;
    int CellOf(float v) const;

    float _cellSize;
    float _inv;
    size_t _count = 0;
    Bounds _extent{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
    // Open addressing: key → index in _cells; empty slots hold kEmpty.
    std::vector<uint64_t> _keys;
    std::vector<int32_t> _slots;
    std::vector<std::vector<uint32_t>> _cells;
    uint64_t _lastKey = ~0ull;  // the empty marker: no column found yet
    int _lastCell = -1;
    std::vector<uint32_t> _oversized;
};

}  // namespace Platform::PhysicsDetail

#include "platform/physics/detail/StaticTriggerGridRay.h"
