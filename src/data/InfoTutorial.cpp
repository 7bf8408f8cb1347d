/*
 * Finds a tutorial record by kind, saves its done flag and orders records for help. Get and Save
 * start from the running game and log an error instead of throwing when its registry or store is
 * absent. CompareTo uses the two records alone.
 */
#include "data/InfoTutorial.h"

#include "data/BaseData.h"
#include "data/SaveManager.h"
#include "platform/log/Log.h"
#include "utils/ICoreGame.h"

namespace Core {

InfoTutorial* InfoTutorial::Get(EnumTutorialScreen tuto_) {
    ICoreGame* game = ICoreGame::Instance();
    BaseData* data = game ? game->AllDataSpecific() : nullptr;
    if (!data) {
        Platform::Log::Error("[iTutorial] Get without a game registry: " + EnumName(tuto_));
        return nullptr;
    }
    const auto index = static_cast<long long>(EnumValue(tuto_));
    // The kind's value is the position in the table, so the table has to be in value order; the
    // record's own Type is not compared.
    if (index < 0 || index >= static_cast<long long>(data->allTutorialPopups.size())) {
        Platform::Log::Error("[iTutorial] Get: allTutorialPopups has no entry " + EnumName(tuto_));
        return nullptr;
    }
    return &data->allTutorialPopups[static_cast<size_t>(index)];
}

void InfoTutorial::Save() const {
    ICoreGame* game = ICoreGame::Instance();
    SaveManager* save = game ? game->SaveManager.Get() : nullptr;
    if (!save) {
        Platform::Log::Error("[iTutorial] Save without a save store: " + ToString());
        return;
    }
    save->SaveInfoTutorialRuntime(*this);
}

int InfoTutorial::CompareTo(const InfoTutorial& iTutoOther) const {
    const bool isNone = Type == EnumTutorialScreen::None;
    const bool isOtherNone = iTutoOther.Type == EnumTutorialScreen::None;
    // Two None records compare by priority, so that the order stays a strict one.
    if (isNone != isOtherNone) return isNone ? 1 : -1;
    // Priorities 2 and 5 give -3, so the lower one comes first.
    return PriorityHelp - iTutoOther.PriorityHelp;
}

}  // namespace Core
