/*
 * Turns a request for an effect into a running copy taken from a pool. The public overloads narrow
 * the request step by step, from a kind to its record in the matching data source, and the private
 * overload takes a free copy and initialises it. Whatever is missing on the way, be it registry,
 * pool or free copy, ends in a null result, so callers must check it. Pools are built separately,
 * through a static hook that the effect records call.
 */
#include "presentation/SpecialEffectManager.h"

#include "data/BaseData.h"
#include "data/CoreData.h"
#include "data/SpecialEffectInfos.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "presentation/EffectText3D.h"
#include "presentation/Pool.h"
#include "presentation/SpecialEffect.h"
#include "utils/ICoreGame.h"

namespace Core {

// The hook is a static function, so it holds no pointer to this object and looks the manager up
// each time a pool is made.
void SpecialEffectManager::OnCreate() { SpecialEffectInfos::SetPoolMaker(&SpecialEffectManager::CreatePool); }

void SpecialEffectManager::OnDestroyed() {
    // Guarded because a later manager may have taken the slot in Init; destroying the older one
    // must not clear it.
    if (_instance == this) _instance = nullptr;
}

void SpecialEffectManager::Init(ICoreGame& game_) {
    // The message does not stop the call: the newest manager takes over the slot.
    if (_instance) Platform::Log::Info(kMsgSecondInstance);
    _game = &game_;
    _instance = this;
}

Platform::Ref<Pool> SpecialEffectManager::CreatePool(SpecialEffectInfos& info) {
    ICoreGame* game = ICoreGame::Instance();
    SpecialEffectManager* manager = game ? game->EffectManager.Get() : nullptr;
    // With no game, manager or root object, the pool is still created, with a null parent.
    Platform::SceneObject* root = manager ? manager->objAllFXPools.Get() : nullptr;
    return &Pool::Create(info.Name(), info.nbPooled, ThingTemplate{info.effect, false, -1}, true, root ? &root->Tf() : nullptr,
                         CoreData::IsPoolsInit());
}

SpecialEffect* SpecialEffectManager::MakeNewEffect(const TypeOfVFX& typeEffect, Platform::Vec3 pos, Platform::Quat rot,
                                                   bool isPlaySound, float timeToStop, float timeToDestroy) {
    if (typeEffect.IsStandard()) return MakeNewEffect(typeEffect.valStandard, pos, rot, isPlaySound, timeToStop, timeToDestroy);
    return MakeNewEffect(typeEffect.valCustom, pos, rot, isPlaySound, timeToStop, timeToDestroy);
}

SpecialEffect* SpecialEffectManager::MakeNewEffect(EffectType typeEffect, Platform::Vec3 pos, Platform::Quat rot,
                                                   bool isPlaySound, float timeToStop, float timeToDestroy) {
    CoreData* data = CoreData::Instance();
    if (!data) return nullptr;
    return MakeNewEffect(data->GetSFXInfos(typeEffect), pos, rot, isPlaySound, timeToStop, timeToDestroy);
}

SpecialEffect* SpecialEffectManager::MakeNewEffect(EnumEffectVFXCustom typeEffect, Platform::Vec3 pos, Platform::Quat rot,
                                                   bool isPlaySound, float timeToStop, float timeToDestroy) {
    // Before Init has run, _game is null and the global game is used instead.
    ICoreGame* game = _game ? _game : ICoreGame::Instance();
    BaseData* specific = game ? game->AllDataSpecific() : nullptr;
    if (!specific) return nullptr;
    return MakeNewEffect(specific->GetVFXInfos(typeEffect), pos, rot, isPlaySound, timeToStop, timeToDestroy);
}

SpecialEffect* SpecialEffectManager::MakeNewEffect(SpecialEffectInfos& iVFX, Platform::Vec3 pos, Platform::Quat rot,
                                                   bool isPlaySound, float timeToStop, float timeToDestroy) {
    Pool* pool = iVFX.pool.Get();
    if (!pool) {
        Platform::Log::Error(kMsgPrefix + iVFX.ToString() + kMsgNoPool);
        return nullptr;
    }
    // The cast is unchecked, so the pool of an effect record must hold SpecialEffect objects.
    auto* fx = static_cast<SpecialEffect*>(pool->NextInactiveElement());
    if (!fx) {
        Platform::Log::Error(kMsgPrefix + iVFX.ToString() + kMsgNotEnough);
        return nullptr;
    }
    // Stored before Init, so code reached from there already sees the new effect; a failed request
    // leaves the previous one here.
    effect = fx;
    fx->Init(pos, rot, isPlaySound, timeToStop, timeToDestroy);
    return fx;
}

SpecialEffect* SpecialEffectManager::MakeNewEffectAndSetup(EffectType typeEffect, Platform::Vec3 pos, Platform::Quat rot,
                                                           const std::string& text, Platform::Color color,
                                                           bool randomizePosition) {
    // Moves the point by at most 0.1 in any direction; pos is a copy, so the caller's value stays
    // as it was.
    if (randomizePosition) pos += Platform::Random::InsideUnitSphere() * kFlyRandomRadius;
    // The two false values are billboard and follow.
    return MakeNewEffectAndSetup(typeEffect, pos, rot, text, color, kFlyOffset, false, false, true, kFlyStopSecs,
                                 kFlyDestroySecs);
}

SpecialEffect* SpecialEffectManager::MakeNewEffectAndSetup(EffectType typeEffect, Platform::Vec3 pos, Platform::Quat rot,
                                                           const std::string& text, Platform::Color color, Platform::Vec3 offset,
                                                           bool billboard, bool follow, bool isPlaySound, float timeToStop,
                                                           float timeToDestroy) {
    SpecialEffect* fx = MakeNewEffect(typeEffect, pos, rot, isPlaySound, timeToStop, timeToDestroy);
    // Runs after the effect's own Init. A copy that is not an EffectText3D is still returned, just
    // without the text.
    if (fx && typeEffect == EffectType::FlyingText3D)
        if (auto* text3d = dynamic_cast<EffectText3D*>(fx)) text3d->SetupFly(text, follow, color, offset, billboard);
    return fx;
}

}  // namespace Core
