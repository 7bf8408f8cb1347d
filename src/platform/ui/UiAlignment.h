#pragma once
// Nine ways to place content in a box: texts in their rectangle, children in a layout group.
#include "platform/math/Vec.h"

namespace Platform {

enum class UiAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left / 1 right on x, 0 bottom / 1 top on y.
constexpr Vec2 AlignmentFactors(UiAlignment a) {
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace Platform
