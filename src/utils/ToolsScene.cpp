// The tools that read engine objects: canvases above an object, rectangle corners, spline
// points and the debug texts of objects and components.
#include <algorithm>
#include <stdexcept>

#include "platform/animation/BezierSpline.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "utils/Tools.h"

namespace Core {

namespace {

constexpr const char* kNullElement = "nullElement";

// The point `distance` along the polyline from its first point (its last beyond the end).
Platform::Vec3 AlongPolyline(const std::vector<Platform::Vec3>& points, float distance) {
    // Each segment passed is taken off the distance: with segments of 3 and 4, a distance of 5
    // leaves 2 and lands halfway along the second.
    for (size_t i = 1; i < points.size(); ++i) {
        const float segment = Platform::Vec3::Distance(points[i - 1], points[i]);
        // A zero-length segment is skipped, since distance / segment would divide by 0.
        if (distance <= segment && segment > 0) return Platform::Vec3::Lerp(points[i - 1], points[i], distance / segment);
        distance -= segment;
    }
    return points.back();
}

}  // namespace

Platform::Canvas* Tools::CanvasParent(const Platform::Transform& transform) {
    return transform.Object().GetInParents<Platform::Canvas>(true);
}

Platform::Canvas* Tools::CanvasParent(const Platform::UiRect& rect) { return CanvasParent(rect.Tf()); }

Platform::Canvas* Tools::GraphicRaycasterParent(const Platform::Transform& transform) {
    Platform::Canvas* canvas = CanvasParent(transform);
    return canvas ? &canvas->RootCanvas() : nullptr;
}

Platform::Canvas* Tools::GraphicRaycasterParent(const Platform::UiRect& rect) { return GraphicRaycasterParent(rect.Tf()); }

Platform::Vec3 Tools::GetMinWorldCorner(const Platform::UiRect& rect) {
    allCornersWorld = rect.WorldCorners();
    return allCornersWorld[0];
}

Platform::Vec3 Tools::GetMaxWorldCorner(const Platform::UiRect& rect) {
    allCornersWorld = rect.WorldCorners();
    return allCornersWorld[2];
}

Platform::Vec3 Tools::GetCenterInWorldCorner(const Platform::UiRect& rect) {
    // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre even of a rotated
    // rectangle. Both calls fill the buffer with the same rectangle's corners, so their order does
    // not matter.
    return (GetMinWorldCorner(rect) + GetMaxWorldCorner(rect)) * 0.5f;
}

std::vector<Platform::Vec3> Tools::DiscretizeBezierCurve(const Platform::BezierSpline& spline, float distBezierDiscretize,
                                                         bool useFixedDistBetweenPoints) {
    // Written as a negation so that NaN, for which the comparison is false, is rejected too.
    if (!(distBezierDiscretize > 0)) throw std::out_of_range("distBezierDiscretize");
    const float length = spline.Length();
    const Platform::Vec3 origin = spline.Tf().Position();
    std::vector<Platform::Vec3> points;
    // Offsets are multiples, not a running sum, so long curves do not drift.
    for (int step = 0;; ++step) {
        const float offset = static_cast<float>(step) * distBezierDiscretize;
        // A point lands on the curve's end just when the length is a multiple of the distance:
        // length 10 and distance 4 give points at 0, 4 and 8, none at 10.
        if (offset > length) break;
        points.push_back(spline.GetPointAtDistance(offset) - origin);
        if (offset == length) break;
    }
    if (!useFixedDistBetweenPoints || points.size() <= 2) return points;

    float polyline = 0;
    for (size_t i = 1; i < points.size(); ++i) polyline += Platform::Vec3::Distance(points[i - 1], points[i]);
    std::vector<Platform::Vec3> even{points.front()};
    // There is one gap fewer than there are points: a polyline of length 9 through 4 points gives
    // gaps of 3.
    const float gap = polyline / static_cast<float>(points.size() - 1);
    for (size_t i = 1; i + 1 < points.size(); ++i) even.push_back(AlongPolyline(points, gap * static_cast<float>(i)));
    // The end point is copied rather than interpolated, so rounding cannot move it.
    even.push_back(points.back());
    return even;
}

std::string Tools::FullText(const Platform::SceneObject* object) { return object ? GetPath(*object) : kNullElement; }

std::string Tools::FullText(const Platform::Component* component) {
    return component ? GetPath(component->Object()) + " [" + component->TypeName() + "]" : kNullElement;
}

std::string Tools::SmallText(const Platform::SceneObject* object) { return object ? object->Name() : kNullElement; }

// A component is shown by its object's name, so two components of one object give the same text;
// FullText tells them apart by type.
std::string Tools::SmallText(const Platform::Component* component) {
    return component ? component->Object().Name() : kNullElement;
}

}  // namespace Core
