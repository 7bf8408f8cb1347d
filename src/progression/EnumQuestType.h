#pragma once
// Quest kinds and the rules by which a quest's progress moves.
#include "utils/EnumInfo.h"

namespace Core {

enum class EnumQuestType { None = 0, ReachScore = 1 };

enum class EnumQuestTemplateType {
    None = 0,
    Gamestat_CurrentValue = 1,    // progress is the current value of a gamestat
    Gamestat_CumulateValues = 2,  // progress adds up the positive additions to a gamestat
};

template <>
struct EnumInfo<EnumQuestType> {
    static constexpr std::array<std::string_view, 2> names{"None", "ReachScore"};
};

template <>
struct EnumInfo<EnumQuestTemplateType> {
    static constexpr std::array<std::string_view, 3> names{"None", "Gamestat_CurrentValue", "Gamestat_CumulateValues"};
};

}  // namespace Core
