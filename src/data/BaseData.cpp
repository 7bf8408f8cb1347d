/*
 * Brings the game's own registry into use: it remembers the owner, restores the tutorial pop-ups
 * from the save, then checks the five tables. CoreData::Init calls Init after setting up this
 * registry's effects.
 */
#include "data/BaseData.h"

#include "data/SaveManager.h"
#include "data/TableIntegrity.h"
#include "platform/log/Log.h"
#include "utils/ICoreGame.h"

namespace Core {
namespace {
constexpr const char* kTag = "[BaseData(Specific)] CheckIntegrity ";
}  // namespace

// The owner must be stored first, because loading reaches the save manager through it.
void BaseData::Init(ICoreGame& game_) {
    _game = &game_;
    LoadFromLocalSave();
    CheckIntegrity();
}

// Without an owner or a save manager the pop-ups keep their authored state.
void BaseData::LoadFromLocalSave() {
    SaveManager* save = _game ? _game->SaveManager.Get() : nullptr;
    if (!save) return;
    for (InfoTutorial& tuto : allTutorialPopups) save->LoadInfoTutorialOnce(tuto);
}

// The tables are read by key value, so each check compares entries by the game half of their key,
// valCustom; tutorials have a plain enum instead. Sounds are also checked one by one.
bool BaseData::CheckIntegrity() {
    if (ICoreGame::CurrentOptions().isRelease) return false;
    CheckTableKeys<EnumTextCustom>(
        allInfosText, kTag, "allInfosText", "Text", [](const InfoText& t) { return t.TypeText.valCustom; },
        [](const InfoText& t) { return t.TypeText.ToString(); });
    CheckTableKeys<EnumSoundCustom>(
        allSoundInfos, kTag, "allSoundInfos", "Sound", [](const SoundInfos& e) { return e.TypeSound.valCustom; },
        [](const SoundInfos& e) { return e.TypeSound.ToString(); });
    for (const SoundInfos& e : allSoundInfos) e.CheckIntegrity();
    CheckTableKeys<EnumEffectVFXCustom>(
        allVFXInfos, kTag, "allSFXInfos", "VFX", [](const SpecialEffectInfos& e) { return e.TypeVFX.valCustom; },
        [](const SpecialEffectInfos& e) { return e.TypeVFX.ToString(); });
    CheckTableKeys<EnumTutorialScreen>(
        allTutorialPopups, kTag, "allTutorialPopups", "Tutorial", [](const InfoTutorial& e) { return e.Type; },
        [](const InfoTutorial& e) { return EnumName(e.Type); });
    CheckTableKeys<EnumGamestatTypeCustom>(
        allGameStats, kTag, "allGameStats", "Game Stat", [](const InfoGamestat& e) { return e.Type.valCustom; },
        [](const InfoGamestat& e) { return e.Type.ToString(); });
    return true;
}

}  // namespace Core
