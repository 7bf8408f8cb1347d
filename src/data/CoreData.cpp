/*
 * Runs the shared life cycle of gamestats, pools and the game's own registry. Init publishes the
 * instance and prepares the effects, InitAllPools then starts the pools registered so far, and the
 * reset, update and save calls each handle the framework's part before passing on to the game's
 * registry, if there is one.
 */
#include "data/CoreData.h"

#include <algorithm>

#include "data/BaseData.h"
#include "data/IPool.h"
#include "data/SaveManager.h"
#include "data/TableIntegrity.h"
#include "platform/log/Log.h"
#include "utils/ICoreGame.h"
#include "utils/Tools.h"

namespace Core {

namespace {
constexpr const char* kTag = "[AllData] CheckIntegrity ";
}  // namespace

// The game's effects are initialised here, ahead of its registry's own Init, which comes last and
// can rely on the instance and all effects being set up.
void CoreData::Init(ICoreGame& game_) {
    _game = &game_;
    _intance = this;
    for (SpecialEffectInfos& fx : allSFXInfos) fx.Init(game_);
    if (BaseData* specific = game_.AllDataSpecific()) {
        for (SpecialEffectInfos& fx : specific->allVFXInfos) fx.Init(game_);
    }
    CheckIntegrity();
    if (BaseData* specific = game_.AllDataSpecific()) specific->Init(game_);
}

// Clears the statics only if this object is still the current instance, so a late destruction
// cannot wipe out a successor.
void CoreData::OnDestroyed() {
    if (_intance == this) {
        _intance = nullptr;
        _isPoolsInit = false;
    }
}

void CoreData::CheckIntegrity() const {
    if (ICoreGame::CurrentOptions().isRelease) return;
    if (!publishingConfig.IsAlive()) Platform::Log::Error(std::string(kTag) + "Config File is not present");
    CheckTableKeys<EnumTextType>(
        allInfosText, kTag, "allInfosText", "Text", [](const InfoText& t) { return t.TypeText.valStandard; },
        [](const InfoText& t) { return t.TypeText.ToString(); });
    CheckTableKeys<SoundRef>(
        allSoundInfos, kTag, "allSoundInfos", "Sound", [](const SoundInfos& e) { return e.TypeSound.valStandard; },
        [](const SoundInfos& e) { return e.TypeSound.ToString(); });
    for (const SoundInfos& e : allSoundInfos) e.CheckIntegrity();
    CheckTableKeys<EffectType>(
        allSFXInfos, kTag, "allSFXInfos", "VFX", [](const SpecialEffectInfos& e) { return e.TypeVFX.valStandard; },
        [](const SpecialEffectInfos& e) { return e.TypeVFX.ToString(); });
}

// Largest pools go first, and equal ones keep their registration order: sizes 5, 20, 5 run as 20,
// 5, 5. A pool's Init must not register another pool, since that could invalidate the loop over
// the list.
void CoreData::InitAllPools() {
    std::stable_sort(allPools.begin(), allPools.end(),
                     [](const IPool* a, const IPool* b) { return a->NbElementsMax() > b->NbElementsMax(); });
    for (IPool* p : allPools) p->Init();
    if (ICoreGame::CurrentOptions().isShowPoolsDebug)
        Platform::Log::Info("[CoreData] InitAllPools allPools: " + Tools::GetFullInfo(allPools, true, -1));
    _isPoolsInit = true;
}

// Two passes, so every gamestat holds its saved data before the first one is reset.
void CoreData::LoadFromLocalSave() {
    const std::vector<InfoGamestat*> all = InfoGamestat::GetAllGamestats();
    for (InfoGamestat* s : all) s->LoadFromSerializedData();
    for (InfoGamestat* s : all) s->Reset();
    if (_game) _game->OnLocalSaveLoaded();
}

void CoreData::Reset() {
    for (InfoGamestat* s : InfoGamestat::GetAllGamestats()) s->Reset();
    for (IPool* p : allPools)
        if (p->isAutoResetAll()) p->ResetAllToInactive();
    if (BaseData* specific = _game ? _game->AllDataSpecific() : nullptr) specific->Reset();
}

void CoreData::DoUpdate() {
    // Goes by index and rereads the size, so a pool registered during an update is reached in the
    // same frame.
    for (size_t i = 0; i < allPools.size(); ++i) allPools[i]->DoUpdate();
    if (BaseData* specific = _game ? _game->AllDataSpecific() : nullptr) specific->DoUpdate();
}

void CoreData::SaveAllToLocalSave() {
    for (InfoGamestat* s : InfoGamestat::GetAllGamestats()) s->SaveToLocalSaveAndReset();
    if (BaseData* specific = _game ? _game->AllDataSpecific() : nullptr) specific->SaveAllToLocalSave();
    // Comes last so that the forced save follows the writes of both the gamestats and the game's
    // registry.
    if (_game && _game->SaveManager) _game->SaveManager->ForceSave();
}

}  // namespace Core
