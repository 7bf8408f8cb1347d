/*
 * Evaluates a chain of cubic pieces in local space and answers in world space. GetPoint works
 * straight from the control points, while Length and GetPointAtDistance share a cached table of
 * world samples and running lengths. Both call Sample first, which rebuilds the table only when
 * the points or the transform have changed.
 */
#include "platform/animation/BezierSpline.h"

#include <algorithm>

#include "platform/scene/Transform.h"

namespace Platform {

bool BezierSpline::SetPoints(std::vector<Vec3> points) {
    // Neighbouring pieces share an end point: 4 points make one piece, 7 make two, and 5 or 6 are
    // refused.
    if (points.size() < 4 || (points.size() - 1) % 3 != 0) return false;
    _points = std::move(points);
    _dirty = true;
    return true;
}

Vec3 BezierSpline::LocalPoint(float t) const {
    const int pieces = PieceCount();
    if (pieces == 0) return {};
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(pieces);
    // With two pieces, t = 0.75 scales to 1.5: piece 1, u = 0.5, control points from index 3. At t
    // = 1 the scaled value is 2, so the clamp keeps piece 1 with u = 1, its end point.
    const int piece = std::min(static_cast<int>(scaled), pieces - 1);
    const float u = scaled - static_cast<float>(piece);
    const Vec3* p = &_points[static_cast<size_t>(piece) * 3];
    const float v = 1 - u;
    return p[0] * (v * v * v) + p[1] * (3 * v * v * u) + p[2] * (3 * v * u * u) + p[3] * (u * u * u);
}

Vec3 BezierSpline::GetPoint(float t) const { return Tf().TransformPoint(LocalPoint(t)); }

void BezierSpline::Sample() const {
    const Transform& tf = Tf();
    const Vec3 position = tf.Position(), scale = tf.LossyScale();
    const Quat rotation = tf.Rotation();
    if (!_dirty && position == _sampledPosition && rotation == _sampledRotation && scale == _sampledScale) return;
    _samples.clear();
    _lengths.clear();
    const int count = PieceCount() * kSamplesPerPiece;
    // One piece gives 65 samples, both ends included. The count check leaves the tables empty when
    // there are no points and avoids dividing by zero.
    for (int i = 0; i <= count && count > 0; ++i) {
        const Vec3 p = GetPoint(static_cast<float>(i) / static_cast<float>(count));
        _lengths.push_back(_samples.empty() ? 0 : _lengths.back() + Vec3::Distance(_samples.back(), p));
        _samples.push_back(p);
    }
    _sampledPosition = position;
    _sampledRotation = rotation;
    _sampledScale = scale;
    _dirty = false;
}

float BezierSpline::Length() const {
    Sample();
    return _lengths.empty() ? 0 : _lengths.back();
}

Vec3 BezierSpline::GetPointAtDistance(float distance) const {
    Sample();
    if (_samples.empty()) return Tf().Position();
    if (distance <= 0) return _samples.front();
    if (distance >= _lengths.back()) return _samples.back();
    // The early returns keep the distance strictly inside the table, so i is at least 1 and in
    // range. For lengths 0, 2, 5 and distance 3, i is 2 and t is 1/3 of the way from sample 1 to
    // sample 2.
    const auto after = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
    const size_t i = static_cast<size_t>(after - _lengths.begin());
    const float span = _lengths[i] - _lengths[i - 1];
    const float t = span > 0 ? (distance - _lengths[i - 1]) / span : 0;
    return Vec3::Lerp(_samples[i - 1], _samples[i], t);
}

}  // namespace Platform
