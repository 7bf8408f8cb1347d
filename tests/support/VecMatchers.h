#pragma once
// Near-equality of vectors and colours, component by component, for EXPECT_TRUE / ASSERT_TRUE:
// a failure prints both values.
#include <gtest/gtest.h>

#include "platform/math/Vec.h"

namespace Platform::Testing {

::testing::AssertionResult Near(Vec2 actual, Vec2 expected, float eps);
::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float eps);
// Red, green and blue; alpha is ignored.
::testing::AssertionResult Near(Color actual, Color expected, float eps);

}  // namespace Platform::Testing
