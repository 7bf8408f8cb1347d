#include "ui/support/QuestGameFixture.h"

#include <algorithm>

#include "data/InfoGamestat.h"
#include "data/InfoText.h"
#include "frame/support/TestGameQuests.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "ui/CoreUIManager.h"

namespace Core::Testing {

namespace {

void SetText(CoreData& data, EnumTextType type, const char* english) {
    data.getInfoText(type).allTextLocalised = {{Platform::SystemLanguage::English, english}};
}

}  // namespace

void QuestGameFixture::StartQuestGame(bool isUseQuests) {
    options.isUseQuests = isUseQuests;
    BuildScreens();
    SetText(Data(), EnumTextType::Quest_ChallengeN, "Challenge #X");
    SetText(Data(), EnumTextType::Quest_Score, "Reach #X");
    Data().colorGood = {0.35f, 0.8f, 0.3f, 1};
    Quests().SetQuests(TestGameQuests(Data(), 10));
    game->onNewGame = [this] { Quests().OnNewGame(); };
    game->onCompletedLevel = [this] { Banner().ShowAtEndOfGame(); };
    LoadToEnd();
    engine.Step();
}

uiPopUpQuestTop& QuestGameFixture::Banner() const { return *Ui().uiQuestPopUpTop; }

int QuestGameFixture::NewGames() const {
    return static_cast<int>(std::count(game->calls.begin(), game->calls.end(), "ctrn_NewGame"));
}

void QuestGameFixture::RunGameSeconds(float seconds) {
    const double end = Platform::Time::time() + seconds;
    while (Platform::Time::time() < end - 1e-6) engine.Step();
}

float QuestGameFixture::BannerY() const { return Banner().Tf().LocalPosition().y; }

void QuestGameFixture::AddBonuses(float count) { InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Bonus, count); }

}  // namespace Core::Testing
