#pragma once
// The authored description of a quest: its kind, its progress rule, the gamestat a cumulating
// quest adds up, and its text, in which "#X" stands for the objective.
#include <string>

#include "data/EnumGamestatTypeStd.h"
#include "data/EnumTextType.h"
#include "progression/EnumQuestType.h"

namespace Core {

class InfoQuest {
public:
    EnumQuestType Type = EnumQuestType::None;
    // `template` is a keyword of the language.
    EnumQuestTemplateType template_ = EnumQuestTemplateType::None;
    EnumGamestatTypeStd gameStat = EnumGamestatTypeStd::None;
    EnumTextType text = EnumTextType::None;

    std::string ToString() const;
    void CheckIntegrity() const {}
};

}  // namespace Core
