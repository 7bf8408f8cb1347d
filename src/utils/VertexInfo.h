#pragma once
// One vertex of a procedural mesh: where it is and how it is shaded.
#include <string>

#include "platform/math/Vec.h"
#include "platform/math/VecText.h"
#include "utils/TextOf.h"

namespace Core {

struct VertexInfo {
    Platform::Vec3 position{};
    Platform::Vec3 normal{};
    Platform::Vec3 tangent{};
    Platform::Color color{0, 0, 0, 0};
    Platform::Vec2 uv{};

    VertexInfo Clone() const { return *this; }
    std::string ToString() const {
        return "[vert] at: (" + FloatText(position.x) + ", " + FloatText(position.y) + ", " + FloatText(position.z) +
               ") n: " + Platform::ToString(normal) + " t: " + Platform::ToString(tangent) + " c: " + Platform::ToString(color) +
               " uv: " + Platform::ToString(uv);
    }
};

}  // namespace Core
