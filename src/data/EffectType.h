/*
 * Gives each standard effect a fixed number and a matching name. The number is used directly as a
 * position, both in CoreData's allSFXInfos and in the name list, so the three must stay in step.
 */
#pragma once
// Standard special-effect kinds; the value indexes the framework's effect table.
#include "utils/EnumInfo.h"

namespace Core {

// Values run from 0 to 13 without gaps. Add a kind at the end, with its table entry and name;
// renumbering would make existing entries answer for another effect.
enum class EffectType {
    None = 0,
    FlyingTextScoreSmall = 1,
    Blink = 2,
    DefaultFirework = 3,
    EnterFever = 4,
    BlinkYellow = 5,
    WindUp = 6,
    TouchAStar = 7,
    ExplosionCartoonSimple = 8,
    GetSpeedBonus = 9,
    GetCoin = 10,
    Death = 11,
    FlyingTextScoreNormal = 12,
    FlyingText3D = 13,
};

template <>
struct EnumInfo<EffectType> {
    // GetCoin is 10, so its name is the eleventh. A size larger than the list compiles and leaves
    // blank names at the end.
    static constexpr std::array<std::string_view, 14> names{"None",
                                                            "FlyingTextScoreSmall",
                                                            "Blink",
                                                            "DefaultFirework",
                                                            "EnterFever",
                                                            "BlinkYellow",
                                                            "WindUp",
                                                            "TouchAStar",
                                                            "ExplosionCartoonSimple",
                                                            "GetSpeedBonus",
                                                            "GetCoin",
                                                            "Death",
                                                            "FlyingTextScoreNormal",
                                                            "FlyingText3D"};
};

}  // namespace Core
