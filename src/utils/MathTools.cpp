/*
 * Stateless helpers: a chance test against the game's central random sequence and a three-way
 * position comparison.
 */
#include "utils/MathTools.h"

#include "utils/ICoreGame.h"

namespace Core {

bool MathTools::CheckProbability(float factorChanceToHappen) {
    // Returning before the draw means a factor of 0 or less consumes no random number.
    if (factorChanceToHappen <= 0) return false;
    return static_cast<double>(factorChanceToHappen) >= ICoreGame::CentralRandomDouble();
}

int MathTools::ComparerOrderInGridXZ(const Platform::Transform& tileA, const Platform::Transform& tileB) {
    const Platform::Vec3 a = tileA.Position();
    const Platform::Vec3 b = tileB.Position();
    if (a.z != b.z) return a.z < b.z ? -1 : 1;
    if (a.x != b.x) return a.x < b.x ? -1 : 1;
    return 1;
}

}  // namespace Core
