#pragma once
// One numeric challenge tied to a gamestat: an objective, a saved progress that never goes down
// and moves at most until one quest is completed in a game, and the texts of the quest pop-up.
#include <optional>
#include <string>

#include "data/QuestProgress.h"
#include "progression/InfoQuest.h"

namespace Core {

class ICoreGame;
class InfoGamestat;

class Quest : public QuestProgress {
public:
    EnumQuestType Type = EnumQuestType::None;
    int xObjective = 0;
    bool hasShownCompleted = false;
    ICoreGame* _game = nullptr;  // owner
    std::optional<Core::InfoQuest> InfoQuest;
    // The gamestat record whose value a current-value quest follows; lives in the data registry.
    const InfoGamestat* InfoGameStat = nullptr;

    // The description with the objective printed in the followed gamestat's format.
    std::string InfoDesc() const;
    // The description with the objective in plain decimal; a fixed text outside play mode.
    std::string StrDetailedDesc() const;
    std::string StrProgress() const { return std::to_string(xCurrent) + "/" + std::to_string(xObjective); }
    bool IsCompleted() const { return xCurrent >= xObjective; }

    void Reset();
    void DoUpdate();
    void OnGameStatValueAdded(const InfoGamestat& iGameStat_, float valAdded_);
    bool IsQuestPreCheck(EnumQuestTemplateType templateToCheck_) const;
    void DoQuestProgress(int newValue);
    void OnBecomesActive() {}
    // Writes the progress without flushing the store.
    void Save() const;

    std::string ToString() const;
    std::string GetInfoSimple() const { return "x" + std::to_string(xObjective) + " " + EnumName(Type); }

    static constexpr const char* kTxtNotPlaying = "NOT PLAYING NO DESC :)";

private:
    bool HasTemplate(EnumQuestTemplateType t) const { return InfoQuest && InfoQuest->template_ == t; }
};

}  // namespace Core
