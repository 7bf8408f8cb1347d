#pragma once
// One segment of a flat ribbon drawn by SingleMeshGenerator::DrawLine, which fills in its corners
// and direction.
#include "platform/math/Vec.h"

namespace Core {

class LineElement {
public:
    LineElement(Platform::Vec3 p1_, Platform::Vec3 p2_, float size_, int idxTriangle_)
        : p1(p1_), p2(p2_), size(size_), idxTriangle(idxTriangle_) {}
    LineElement(Platform::Vec3 p1_, Platform::Vec3 p2_, float size_, Platform::Color col) : LineElement(p1_, p2_, size_, -1) {
        c = col;
    }

    Platform::Vec3 p1{}, p2{};
    float size = 0;  // ribbon width
    Platform::Vec3 p1Left{}, p1Right{}, p2Left{}, p2Right{};
    Platform::Vec3 dir{};
    int idxTriangle = -1;
    Platform::Color c{0, 0, 0, 0};
    bool isSmoothable = true;  // not read
};

}  // namespace Core
