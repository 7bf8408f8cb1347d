/*
 * Gives each framework text a fixed number and a matching name. InfoText looks a record up by the
 * enumerator, while authored JSON gives the name, so the enumeration and the name list have to
 * change together. A game's own texts are keyed by a separate custom enumeration.
 */
#pragma once
// Standard texts; the value indexes the framework's text table.
#include "utils/EnumInfo.h"

namespace Core {

// Values are not grouped by prefix: the GameStatName_ entries hold 11 to 16, 24, 25 and 28, so a
// range of values can't stand for a family of texts. Changing a number makes an existing table
// position answer for another text.
enum class EnumTextType {
    // Marks a key as not standard; a key with neither a standard nor a custom kind gets an error
    // line and "ERROR" instead of a text.
    None = 0,
    RateUs_Title_DidYouLike = 1,
    RateUs_WriteMessage = 2,
    RateUs_Rate = 3,
    MenuSettings_Volume = 4,
    MenuSettings_RateMe = 5,
    GameOverPopup_TitleFailed = 6,
    GameOverPopup_Score = 7,
    GameOverPopup_Record = 8,
    ScreenStartGame_Title = 9,
    Gameplay_Zone = 10,
    GameStatName_Score = 11,
    GameStatName_GameDurationSecs = 12,
    GameStatName_ZoneIdx = 13,
    GameStatName_Distance = 14,
    GameStatName_Perfect = 15,
    GameStatName_PerfectConsecutive = 16,
    MenuSettings_HowToPlay = 17,
    Quest_Score = 18,
    Quest_ChallengeN = 19,
    MenuStats_Title = 20,
    MenuStats_Best = 21,
    MenuStats_AllTimes = 22,
    MenuSettings_ButShowStats = 23,
    GameStatName_Death = 24,
    GameStatName_Level = 25,
    GameOverPopup_TitleSuccess = 26,
    Gameplay_HitCombo = 27,
    GameStatName_LevelProgress = 28,
};

template <>
struct EnumInfo<EnumTextType> {
    // Position equals value: names[10] is "Gameplay_Zone", whose value is 10. A new enumerator
    // needs its name at the same position and the size raised by one. A surplus name fails to
    // compile, but a missing one leaves an empty name at the end, and a swapped pair compiles and
    // misnames two texts.
    static constexpr std::array<std::string_view, 29> names{"None",
                                                            "RateUs_Title_DidYouLike",
                                                            "RateUs_WriteMessage",
                                                            "RateUs_Rate",
                                                            "MenuSettings_Volume",
                                                            "MenuSettings_RateMe",
                                                            "GameOverPopup_TitleFailed",
                                                            "GameOverPopup_Score",
                                                            "GameOverPopup_Record",
                                                            "ScreenStartGame_Title",
                                                            "Gameplay_Zone",
                                                            "GameStatName_Score",
                                                            "GameStatName_GameDurationSecs",
                                                            "GameStatName_ZoneIdx",
                                                            "GameStatName_Distance",
                                                            "GameStatName_Perfect",
                                                            "GameStatName_PerfectConsecutive",
                                                            "MenuSettings_HowToPlay",
                                                            "Quest_Score",
                                                            "Quest_ChallengeN",
                                                            "MenuStats_Title",
                                                            "MenuStats_Best",
                                                            "MenuStats_AllTimes",
                                                            "MenuSettings_ButShowStats",
                                                            "GameStatName_Death",
                                                            "GameStatName_Level",
                                                            "GameOverPopup_TitleSuccess",
                                                            "Gameplay_HitCombo",
                                                            "GameStatName_LevelProgress"};
};

}  // namespace Core
