/*
 * Keeps the quest list and moves its current quest forward. Load and SetQuests may come in either
 * order: whichever is second reads the saved progress and picks the first unfinished quest. From
 * then on, frames and gamestat additions go to that quest alone, and NoteProgress records the
 * moment it is completed.
 */
#include "progression/QuestManager.h"

#include <algorithm>
#include <string>

#include "data/SaveManager.h"
#include "platform/log/Log.h"
#include "utils/ICoreGame.h"

namespace Core {

namespace {
// Saved progress is 0..objective; a value outside (an edited or damaged store) is named and capped.
int Checked(const Quest& quest, int saved) {
    // The inner max keeps the upper bound from falling below 0. With an objective of 10, a saved
    // 12 becomes 10 and a saved -3 becomes 0.
    const int kept = std::max(0, std::min(saved, std::max(0, quest.xObjective)));
    if (kept != saved)
        Platform::Log::Error("[QuestManager] saved progress " + std::to_string(saved) + " under " + quest.KeySaveXCurrent() +
                             " is outside 0.." + std::to_string(quest.xObjective) + "; " + std::to_string(kept) + " is kept");
    return kept;
}
}  // namespace

Quest* QuestManager::QuestCurrent() {
    // The index may equal the list's size once every quest is done, which yields null here.
    if (_idxCurrentQuest < 0 || static_cast<size_t>(_idxCurrentQuest) >= _quests.size()) return nullptr;
    return &_quests[static_cast<size_t>(_idxCurrentQuest)];
}

void QuestManager::SetQuests(std::vector<Quest> quests) {
    _quests = std::move(quests);
    // This pointer aims into the list just replaced, so it must not survive the swap.
    _lastQuestCompleted = nullptr;
    _idxCurrentQuest = 0;
    if (_loaded) LoadQuests();
}

void QuestManager::Load() {
    _game = ICoreGame::Instance();
    _loaded = true;
    LoadQuests();
}

void QuestManager::LoadQuests() {
    SaveManager* save = _game ? _game->SaveManager.Get() : nullptr;
    for (size_t i = 0; i < _quests.size(); ++i) {
        Quest& q = _quests[i];
        q._idx = static_cast<int>(i);
        q._game = _game;
        if (save) q.xCurrent = Checked(q, save->Load(q.KeySaveXCurrent(), q.xCurrent));
    }
    _idxCurrentQuest = 0;
    // Ends at the first unfinished quest or past the end: with 5/5 and 3/10 the index becomes 1.
    while (Quest* q = QuestCurrent()) {
        if (!q->IsCompleted()) break;
        ++_idxCurrentQuest;
    }
}

// Counts only the change from unfinished to finished, which is why callers sample the state before
// updating. The index stays put until CheckQuestCompletedAndChangeCurrentQuest.
void QuestManager::NoteProgress(Quest& quest, bool wasCompleted) {
    if (wasCompleted || !quest.IsCompleted()) return;
    IsQuestCompletedThisGame = true;
    _lastQuestCompleted = &quest;
}

void QuestManager::DoUpdate() {
    Quest* q = QuestCurrent();
    if (!q) return;
    const bool wasCompleted = q->IsCompleted();
    q->DoUpdate();
    NoteProgress(*q, wasCompleted);
}

void QuestManager::OnGameStatValueAdded(const InfoGamestat& iGameStat_, float valAdded_) {
    Quest* q = QuestCurrent();
    if (!q) return;
    const bool wasCompleted = q->IsCompleted();
    q->OnGameStatValueAdded(iGameStat_, valAdded_);
    NoteProgress(*q, wasCompleted);
}

void QuestManager::OnFrame() {
    // The core tick has no quest step: the manager follows the gamestats itself once loaded.
    if (_loaded) DoUpdate();
}

}  // namespace Core
