#pragma once
// One animation kind of a human figure: which animator parameter plays it, and at what speed.
#include <string>

#include "data/EnumAnimationHumanType.h"
#include "data/EnumAnimationParameterType.h"

namespace Core {

struct InfoAnimationHuman {
    EnumAnimationHumanType AnimationType = EnumAnimationHumanType::None;
    EnumAnimationParameterType ParameterType = EnumAnimationParameterType::None;
    std::string ParameterName;
    bool UseRootMotion = false;
    float AnimationSpeed = 1;

    // The registry's record for the kind; throws std::out_of_range past the table's end and
    // std::logic_error when there is no registry.
    static InfoAnimationHuman& GetInfoAnimationHuman(EnumAnimationHumanType AnimType);
    // A dance record picked uniformly among the table's dances, in table order; null when the
    // table has none.
    static InfoAnimationHuman* GetRandomDanceAnimation();
};

}  // namespace Core
