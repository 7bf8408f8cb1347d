/*
 * Names effect records, builds their pools through a registered function and collects the records
 * of both registries.
 */
#include "data/SpecialEffectInfos.h"

#include "data/BaseData.h"
#include "data/CoreData.h"
#include "utils/ICoreGame.h"

namespace Core {

std::string SpecialEffectInfos::Name() const {
    if (TypeVFX.IsStandard()) return "Core_" + EnumName(TypeVFX.valStandard);
    return "Custom_" + EnumName(TypeVFX.valCustom);
}

std::string SpecialEffectInfos::ToString() const { return "[iVFX] " + Name() + "(x" + std::to_string(nbPooled) + ")"; }

void SpecialEffectInfos::Init(ICoreGame& game_) {
    _game = &game_;
    // SetPoolMaker has to run before this; otherwise the pool stays unset without a message.
    if (nbPooled <= 0 || !effect.IsSet() || !_poolMaker) return;
    pool = _poolMaker(*this);
}

// The pointers refer to the registries' own records, so they hold only while those stay in place.
// An absent registry adds nothing.
std::vector<SpecialEffectInfos*> SpecialEffectInfos::GetAllSpecialEffects() {
    std::vector<SpecialEffectInfos*> all;
    if (CoreData* data = CoreData::Instance())
        for (SpecialEffectInfos& fx : data->allSFXInfos) all.push_back(&fx);
    ICoreGame* game = ICoreGame::Instance();
    if (BaseData* specific = game ? game->AllDataSpecific() : nullptr)
        for (SpecialEffectInfos& fx : specific->allVFXInfos) all.push_back(&fx);
    return all;
}

}  // namespace Core
