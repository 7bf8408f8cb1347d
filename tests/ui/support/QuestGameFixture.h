#pragma once
// The core screens with a small test game that has quests: collect 10 bonuses, then score 100
// in one game. Its new game tells the quest hub, and the end of a completed level hands over to
// the quest banner's end-of-game sequence, as a game with quests does.
#include "progression/QuestManager.h"
#include "ui/support/ScreensFixture.h"
#include "ui/uiPopUpQuestTop.h"

namespace Core::Testing {

class QuestGameFixture : public ScreensFixture {
protected:
    // Builds the screens and the quest list, publishes the quests switch and runs start-up.
    void StartQuestGame(bool isUseQuests = true);

    uiPopUpQuestTop& Banner() const;
    QuestManager& Quests() const { return *core->QuestManager; }
    // How many new games the test game has started.
    int NewGames() const;
    // Steps frames for `seconds` of game time.
    void RunGameSeconds(float seconds);
    float BannerY() const;
    // Adds bonuses: the first quest cumulates them.
    static void AddBonuses(float count);
};

}  // namespace Core::Testing
