#pragma once
// The ray walk of the static-trigger grid (a digital differential analyser over its columns).
#include <cmath>

namespace Platform::PhysicsDetail {

template <class F>
void StaticTriggerGrid::Ray(Vec3 o, Vec3 d, float maxDistance, F&& visit) const {
    if (_count == 0) return;
    float best = maxDistance;
    for (uint32_t id : _oversized) best = std::min(best, visit(id));
    // Clip the ray to the grid's extent so that long rays over an empty sky cost nothing.
    float t0 = 0, t1 = best;
    const float ov[3] = {o.x, o.y, o.z}, dv[3] = {d.x, d.y, d.z};
    const float lo[3] = {_extent.min.x, _extent.min.y, _extent.min.z}, hi[3] = {_extent.max.x, _extent.max.y, _extent.max.z};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dv[i]) < 1e-12f) {
            if (ov[i] < lo[i] || ov[i] > hi[i]) return;
            continue;
        }
        float ta = (lo[i] - ov[i]) / dv[i], tb = (hi[i] - ov[i]) / dv[i];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return;
    }
    // The walk goes through the columns under the ray's path over the ground (x, z).
    const float o2[2] = {ov[0], ov[2]}, d2[2] = {dv[0], dv[2]};
    int cell[2], step[2];
    float tMax[2], tDelta[2];
    for (int i = 0; i < 2; ++i) {
        float p = o2[i] + d2[i] * t0;
        cell[i] = CellOf(p);
        if (d2[i] > 1e-12f) {
            step[i] = 1;
            tMax[i] = t0 + ((static_cast<float>(cell[i]) + 1) * _cellSize - p) / d2[i];
            tDelta[i] = _cellSize / d2[i];
        } else if (d2[i] < -1e-12f) {
            step[i] = -1;
            tMax[i] = t0 + (static_cast<float>(cell[i]) * _cellSize - p) / d2[i];
            tDelta[i] = -_cellSize / d2[i];
        } else {
            step[i] = 0;
            tMax[i] = 1e30f;
            tDelta[i] = 1e30f;
        }
    }
    float tEnter = t0;
    // An entry is listed in every column its bounds touch, so the columns the ray crosses hold
    // every entry it can meet; a ray straight down stays in one column.
    while (tEnter <= std::min(best, t1)) {
        int c = Find(Key(cell[0], cell[1]));
        if (c >= 0)
            for (uint32_t id : _cells[static_cast<size_t>(c)]) best = std::min(best, visit(id));
        const int axis = tMax[0] < tMax[1] ? 0 : 1;
        tEnter = tMax[axis];
        cell[axis] += step[axis];
        tMax[axis] += tDelta[axis];
    }
}

}  // namespace Platform::PhysicsDetail
