/*
 * Numbers the standard sound kinds and pairs each number with a text name. The enumeration and the
 * names array are parallel lists: a kind's value is the position of its string, so Core_Buy = 3
 * belongs to the fourth one. A change to either list has to be made in both.
 */
#pragma once
// Standard sound kinds; the value indexes the framework's sound table.
#include "utils/EnumInfo.h"

namespace Core {

// Values run from 0 without gaps. Inserting a kind in the middle would shift the ones after it
// away from their table entries, so a new kind fits best at the end.
enum class SoundRef {
    // Means that no standard kind is set; SoundInfos::CheckIntegrity compares against it.
    None = 0,
    Core_Achievement = 1,
    Core_BigSuccess = 2,
    Core_Buy = 3,
    Core_CraftFeedback = 4,
    Core_CraftSuccess = 5,
    Core_Death = 6,
    Core_DeathEnemy = 7,
    Core_Equip = 8,
    Core_Failure = 9,
    Core_GatherHealth = 10,
    Core_GatherRuby1 = 11,
    Core_GatherRuby10 = 12,
    Core_HumanHurt = 13,
    Core_MoonFeedback = 14,
    Core_MoonFeedbackB = 15,
    Core_Sell = 16,
    Core_SoftClick = 17,
    Core_Spin = 18,
    Core_SunFeedback = 19,
    Core_WarningLowLife = 20,
    Core_WindFeedback = 21,
};

template <>
struct EnumInfo<SoundRef> {
    // The size is the last value plus one, 21 + 1 = 22. A surplus string fails to compile, but a
    // missing one leaves an empty name at the end without an error.
    static constexpr std::array<std::string_view, 22> names{"None",
                                                            "Core_Achievement",
                                                            "Core_BigSuccess",
                                                            "Core_Buy",
                                                            "Core_CraftFeedback",
                                                            "Core_CraftSuccess",
                                                            "Core_Death",
                                                            "Core_DeathEnemy",
                                                            "Core_Equip",
                                                            "Core_Failure",
                                                            "Core_GatherHealth",
                                                            "Core_GatherRuby1",
                                                            "Core_GatherRuby10",
                                                            "Core_HumanHurt",
                                                            "Core_MoonFeedback",
                                                            "Core_MoonFeedbackB",
                                                            "Core_Sell",
                                                            "Core_SoftClick",
                                                            "Core_Spin",
                                                            "Core_SunFeedback",
                                                            "Core_WarningLowLife",
                                                            "Core_WindFeedback"};
};

}  // namespace Core
