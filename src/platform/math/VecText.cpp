/*
 * Prints vectors and colours through one printf-style helper that widens each component to double,
 * so the overloads differ only in their format.
 */
#include "platform/math/VecText.h"

#include <cstdio>

namespace Platform {

namespace {

template <class... F>
std::string Formatted(const char* format, F... values) {
    // Text past 127 characters is cut and still null-terminated, which only huge components reach.
    char buf[128];
    std::snprintf(buf, sizeof buf, format, static_cast<double>(values)...);
    return buf;
}

}  // namespace

std::string ToString(Vec2 v) { return Formatted("(%.2f, %.2f)", v.x, v.y); }
std::string ToString(Vec3 v) { return Formatted("(%.2f, %.2f, %.2f)", v.x, v.y, v.z); }
std::string ToString(Vec4 v) { return Formatted("(%.2f, %.2f, %.2f, %.2f)", v.x, v.y, v.z, v.w); }
std::string ToString(Color c) { return Formatted("RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a); }

}  // namespace Platform
