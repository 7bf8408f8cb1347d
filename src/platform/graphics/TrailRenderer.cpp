#include "platform/graphics/TrailRenderer.h"

#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Platform {

void TrailRenderer::Record(double now) {
    while (!_points.empty() && now - _points.front().time > time) _points.pop_front();
    if (!emitting) return;
    const Vec3 p = Tf().Position();
    if (_points.empty() || Vec3::Distance(_points.back().position, p) >= minVertexDistance) _points.push_back({p, now});
}

Bounds TrailRenderer::WorldBounds() const {
    const Vec3 o = Tf().Position();
    Bounds b{o, o};
    for (const TrailPoint& p : _points) b.Encapsulate(p.position);
    return b.Expanded(std::max(startWidth, endWidth) * 0.5f);
}

void TrailRenderer::OnActivate() {
    ListedRenderer::OnActivate();
    // A trail does not stretch from wherever the object was before it was switched off.
    _points.clear();
}

void TrailRenderer::OnLateFrame() { Record(Time::time()); }

}  // namespace Platform
