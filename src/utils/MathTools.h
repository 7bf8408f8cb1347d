#pragma once
// Probability test and tile ordering.
#include "platform/scene/Transform.h"

namespace Core {

class MathTools {
public:
    static void Init() {}
    // False for a factor of 0 or less; otherwise true when the factor is at least the central
    // game manager's next draw.
    static bool CheckProbability(float factorChanceToHappen);
    // Tiles by world z ascending, then x ascending; equal positions answer 1.
    static int ComparerOrderInGridXZ(const Platform::Transform& tileA, const Platform::Transform& tileB);
};

}  // namespace Core
