#pragma once
// The engine's text form of vectors and colours in log lines: "(1.00, 2.50, 0.00)" with two
// decimals, colours "RGBA(1.000, 0.500, 0.000, 1.000)" with three.
#include <string>

#include "platform/math/Vec.h"

namespace Platform {

std::string ToString(Vec2 v);
std::string ToString(Vec3 v);
std::string ToString(Vec4 v);
std::string ToString(Color c);

}  // namespace Platform
