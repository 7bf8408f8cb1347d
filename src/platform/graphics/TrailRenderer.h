#pragma once
// A ribbon behind a moving object: the points it passed in the last `time` seconds (scaled game
// time), joined to where it is now, narrowing from the head to the tail.
#include <deque>

#include "platform/graphics/Renderer.h"

namespace Platform {

struct TrailPoint {
    Vec3 position;
    double time = 0;  // game time when recorded
};

class TrailRenderer : public ListedRenderer<TrailRenderer> {
public:
    float time = 0.5f;        // seconds a point lives
    float startWidth = 0.2f;  // at the head
    float endWidth = 0;       // at the tail
    Color startColor = Color::White();
    Color endColor = {1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    const std::deque<TrailPoint>& Points() const { return _points; }
    void Clear() { _points.clear(); }
    // Drops the expired points and, when emitting and far enough from the last one, records the
    // object's position. The engine calls it every late frame.
    void Record(double now);

    // Width and colour at a point's age (0 at the head, 1 at the tail).
    float WidthAt(float age01) const { return Mathf::LerpUnclamped(startWidth, endWidth, Mathf::Clamp01(age01)); }
    Color ColorAt(float age01) const { return Color::Lerp(startColor, endColor, Mathf::Clamp01(age01)); }

    Bounds WorldBounds() const override;

protected:
    void OnActivate() override;
    void OnLateFrame() override;
    std::string_view DefaultShader() const override { return Material::kParticle; }

private:
    std::deque<TrailPoint> _points;
};

}  // namespace Platform
