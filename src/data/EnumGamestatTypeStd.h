#pragma once
// Standard gamestats. The value indexes the framework's gamestat table and the member names are
// part of the save keys: both are stored-data format.
#include "utils/EnumInfo.h"

namespace Core {

enum class EnumGamestatTypeStd {
    None = 0,
    Score = 1,
    TimePlayedSecs = 2,
    Distance = 3,
    Death = 4,
    Level = 5,
    LevelProgress = 6,
    TimeSinceAppLaunchSecs = 7,
    Obstacle = 8,
    Bonus = 9,
    NbGames = 10,
    SoftCurrency = 11,
    HardCurrency = 12,
};

template <>
struct EnumInfo<EnumGamestatTypeStd> {
    static constexpr std::array<std::string_view, 13> names{
        "None",     "Score", "TimePlayedSecs", "Distance",     "Death",       "Level", "LevelProgress", "TimeSinceAppLaunchSecs",
        "Obstacle", "Bonus", "NbGames",        "SoftCurrency", "HardCurrency"};
};

}  // namespace Core
