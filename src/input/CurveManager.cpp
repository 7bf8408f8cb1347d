/*
 * The last holder initialised becomes the shared one; a misplaced holder is logged, not refused.
 */
#include "input/CurveManager.h"

#include "input/CurveHolderCheck.h"

namespace Core {

void CurveManager::Init() {
    _instance = this;
    CheckCurveHolderAtOrigin(*this);
}

}  // namespace Core
