/*
 * Breaks vectors and colours into lists of components and compares them in one shared helper,
 * which also builds the failure message.
 */
#include "support/VecMatchers.h"

#include <cmath>
#include <initializer_list>

namespace Platform::Testing {
namespace {

::testing::AssertionResult Compare(std::initializer_list<float> actual, std::initializer_list<float> expected, float eps) {
    bool near = true;
    // The loop ends with actual alone, so both lists must have the same length. A difference of
    // exactly eps passes; a NaN component fails.
    for (auto a = actual.begin(), e = expected.begin(); a != actual.end(); ++a, ++e) near = near && std::fabs(*a - *e) <= eps;
    if (near) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    // Comparing (1, 2) with (1, 3) within 0.5 gives "got (1, 2), expected (1, 3) within 0.5".
    const auto print = [&failure](std::initializer_list<float> values) {
        failure << "(";
        for (auto v = values.begin(); v != values.end(); ++v) failure << (v == values.begin() ? "" : ", ") << *v;
        failure << ")";
    };
    failure << "got ";
    print(actual);
    failure << ", expected ";
    print(expected);
    return failure << " within " << eps;
}

}  // namespace

::testing::AssertionResult Near(Vec2 actual, Vec2 expected, float eps) {
    return Compare({actual.x, actual.y}, {expected.x, expected.y}, eps);
}

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float eps) {
    return Compare({actual.x, actual.y, actual.z}, {expected.x, expected.y, expected.z}, eps);
}

::testing::AssertionResult Near(Color actual, Color expected, float eps) {
    return Compare({actual.r, actual.g, actual.b}, {expected.r, expected.g, expected.b}, eps);
}

}  // namespace Platform::Testing
