#pragma once
// The quest hub: the quest list a game gives it (the lawn game gives none), the current quest and
// whether a quest was completed in this game. Gamestat additions reach the current quest through
// the core game's hook, and a current-value quest follows its gamestat every frame.
#include <vector>

#include "platform/scene/Component.h"
#include "progression/Quest.h"

namespace Core {

class ICoreGame;
class InfoGamestat;

class QuestManager : public Platform::Component {
public:
    // Reserved for the current quest's index; the current quest is found again from the saved
    // progress instead (the first quest not completed).
    static constexpr const char* KeySaveIdxCurrentQuest = "General_IdxCurrentQuest";

    bool IsQuestCompletedThisGame = false;

    int IdxCurrentQuest() const { return _idxCurrentQuest; }
    void SetIdxCurrentQuest(int idx) { _idxCurrentQuest = idx; }
    // The quest at the current index; none when the list is empty or every quest is done.
    Quest* QuestCurrent();
    Quest* LastQuestCompleted() const { return _lastQuestCompleted; }
    void SetLastQuestCompleted(Quest* quest) { _lastQuestCompleted = quest; }
    const std::vector<Quest>& AllQuests() const { return _quests; }

    // A game with quests hands its list over, in play order, and calls OnNewGame from its own new
    // game. Each quest gets its index and owner and reads its saved progress back once the
    // registry has loaded.
    void SetQuests(std::vector<Quest> quests);

    void OnNewGame() { IsQuestCompletedThisGame = false; }
    // Called by the quest pop-up when it closes.
    void CheckQuestCompletedAndChangeCurrentQuest() {
        if (IsQuestCompletedThisGame) ++_idxCurrentQuest;
    }
    // Called at start by the data registry, once the gamestats are loaded.
    void Load();
    // The current quest follows its gamestat.
    void DoUpdate();
    void Save() {}
    void OnFinishedCurrentQuests() {}
    // Every addition to a gamestat; a cumulating current quest adds it up.
    void OnGameStatValueAdded(const InfoGamestat& iGameStat_, float valAdded_);
    void ShowAllQuests() {}

protected:
    void OnFrame() override;

private:
    void LoadQuests();
    // The quest moved to completed just now: that is this game's completion.
    void NoteProgress(Quest& quest, bool wasCompleted);

    int _idxCurrentQuest = 0;
    ICoreGame* _game = nullptr;
    bool _loaded = false;
    std::vector<Quest> _quests;
    Quest* _lastQuestCompleted = nullptr;
};

}  // namespace Core
