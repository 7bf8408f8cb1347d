#include "progression/Quest.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/InfoGamestat.h"
#include "data/InfoText.h"
#include "data/SaveManager.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "progression/QuestManager.h"
#include "utils/ICoreGame.h"
#include "utils/Tools.h"

namespace Core {

namespace {
// A float progress as a whole number: floored, and kept within int so that a huge value caps.
int FloorToInt(double v) {
    const double f = std::floor(v);
    if (!(f > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();  // also NaN
    if (f >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(f);
}
}  // namespace

std::string Quest::InfoDesc() const {
    if (!InfoQuest) return {};
    // Without a gamestat there is no format: the objective prints as a plain number.
    const std::string objective =
        InfoGameStat ? Tools::Format(static_cast<float>(xObjective), InfoGameStat->FormatValue) : std::to_string(xObjective);
    return InfoText::GetTextLocalizedFrom(InfoQuest->text, objective);
}

std::string Quest::StrDetailedDesc() const {
    if (!Platform::Application::Current().isPlaying()) return kTxtNotPlaying;
    if (!InfoQuest) return {};
    return InfoText::GetTextLocalizedFrom(InfoQuest->text, std::to_string(xObjective));
}

void Quest::Reset() {
    if (HasTemplate(EnumQuestTemplateType::Gamestat_CurrentValue)) xCurrent = 0;
}

void Quest::DoUpdate() {
    if (!HasTemplate(EnumQuestTemplateType::Gamestat_CurrentValue) || !InfoGameStat) return;
    DoQuestProgress(FloorToInt(InfoGamestat::GetValueCurrent(InfoGameStat->Type)));
}

void Quest::OnGameStatValueAdded(const InfoGamestat& iGameStat_, float valAdded_) {
    if (IsCompleted() || !HasTemplate(EnumQuestTemplateType::Gamestat_CumulateValues)) return;
    // A quest without a gamestat follows none: custom gamestats have no standard kind either.
    if (InfoQuest->gameStat == EnumGamestatTypeStd::None || InfoQuest->gameStat != iGameStat_.Type.valStandard) return;
    const int added = FloorToInt(valAdded_);
    if (added <= 0) return;
    DoQuestProgress(FloorToInt(static_cast<double>(xCurrent) + added));
}

bool Quest::IsQuestPreCheck(EnumQuestTemplateType templateToCheck_) const {
    return !IsCompleted() && HasTemplate(templateToCheck_);
}

void Quest::DoQuestProgress(int newValue) {
    const Core::QuestManager* manager = _game ? _game->QuestManager.Get() : nullptr;
    if (manager && manager->IsQuestCompletedThisGame) return;  // one completion per game
    if (xCurrent >= newValue) return;                          // progress never goes down
    const int clamped = std::max(0, std::min(newValue, xObjective));
    if (clamped == xCurrent) return;
    xCurrent = clamped;
    Save();
}

void Quest::Save() const {
    SaveManager* save = _game ? _game->SaveManager.Get() : nullptr;
    if (!save) {
        Platform::Log::Error("[Quest] no save store: the progress of " + ToString() + " is not kept");
        return;
    }
    save->SaveQuest(*this, false);
}

std::string Quest::ToString() const {
    return "[Quest] " + EnumName(Type) + ": " + std::to_string(xCurrent) + " / " + std::to_string(xObjective) +
           " IsCompleted:" + (IsCompleted() ? "True" : "False");
}

}  // namespace Core
