#pragma once
// A small test game's quest list: collect `bonuses` bonuses over the games, then score 100 in one
// game. The framework's lawn game has none; the quest tests give the manager this one.
#include <vector>

#include "data/CoreData.h"
#include "data/InfoGamestat.h"
#include "progression/Quest.h"

namespace Core::Testing {

inline std::vector<Quest> TestGameQuests(CoreData& data, int bonuses) {
    Quest collect;
    collect.Type = EnumQuestType::ReachScore;
    collect.xObjective = bonuses;
    collect.InfoQuest = InfoQuest{EnumQuestType::ReachScore, EnumQuestTemplateType::Gamestat_CumulateValues,
                                  EnumGamestatTypeStd::Bonus, EnumTextType::Quest_Score};
    Quest score;
    score.Type = EnumQuestType::ReachScore;
    score.xObjective = 100;
    score.InfoQuest = InfoQuest{EnumQuestType::ReachScore, EnumQuestTemplateType::Gamestat_CurrentValue,
                                EnumGamestatTypeStd::Score, EnumTextType::Quest_Score};
    score.InfoGameStat = &data.getInfoGamestat(EnumGamestatTypeStd::Score);
    return {collect, score};
}

}  // namespace Core::Testing
