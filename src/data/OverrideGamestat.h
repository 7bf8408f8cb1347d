#pragma once
// One override of the progress simulator.
#include "data/TypeOfGamestat.h"

namespace Core {

struct OverrideGamestat {
    TypeOfGamestat Type;
    float defaultValue = 0;
    bool isEnabled = false;
};

}  // namespace Core
