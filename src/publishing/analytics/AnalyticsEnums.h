#pragma once
// The names the analytics wrapper reports steps and screens by (the screens are the game's own
// kinds of tutorial screen).
#include "data/CustomKinds.h"
#include "utils/EnumInfo.h"

namespace Core {

enum class EnumMilestoneStep { None = 0, FirstLaunchLoading = 1, FirstInteraction = 2 };

template <>
struct EnumInfo<EnumMilestoneStep> {
    static constexpr std::array<std::string_view, 3> names{"None", "FirstLaunchLoading", "FirstInteraction"};
};

}  // namespace Core
