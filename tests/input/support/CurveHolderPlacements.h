#pragma once
// Where a curve holder is put for the origin check: at the origin it is quiet, elsewhere it errs.
#include <array>

#include "platform/math/Vec.h"

namespace Core::Testing {

struct CurveHolderPlacement {
    const char* name;
    Platform::Vec3 at;
    bool error;
};

inline constexpr std::array<CurveHolderPlacement, 2> kCurveHolderPlacements{CurveHolderPlacement{"origin", {0, 0, 0}, false},
                                                                            CurveHolderPlacement{"moved", {0, 0.5f, 0}, true}};

}  // namespace Core::Testing
