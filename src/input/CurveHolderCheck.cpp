#include "input/CurveHolderCheck.h"

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Core {

void CheckCurveHolderAtOrigin(const Platform::Component& holder) {
    // The same tolerance as a vector comparison: authoring rounding is not an offset.
    constexpr float kToleranceSqr = 1e-10f;
    if (holder.Tf().Position().SqrLength() > kToleranceSqr) Platform::Log::Error(kMsgCurveHolderNotAtZero);
}

}  // namespace Core
