#pragma once
// The single entry point of special effects: takes a free copy from the pool of the asked kind,
// places it, plays it (sound and camera shake included) and lets it schedule its stop and its
// return. Flying texts are set up on top. It also builds the pool of every effect record that has
// a template, under its own pool root.
#include <string>

#include "data/CustomKinds.h"
#include "data/EffectType.h"
#include "data/TypeOfVFX.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class SceneObject;
}

namespace Core {

class ICoreGame;
class Pool;
class SpecialEffect;
class SpecialEffectInfos;

class SpecialEffectManager : public Platform::Component {
public:
    static constexpr const char* kMsgSecondInstance = "[SpecialEffectManager] Instance Singleton not null...";
    static constexpr const char* kMsgPrefix = "[SpecialEffectManager] MakeNewEffect iVFX: ";
    static constexpr const char* kMsgNoPool = " no pool!";
    static constexpr const char* kMsgNotEnough = " not enough pooled objects!";
    static constexpr float kFlyStopSecs = 1.3f;
    static constexpr float kFlyDestroySecs = 1.4f;
    static constexpr Platform::Vec3 kFlyOffset{0, 0.5f, 0};
    static constexpr float kFlyRandomRadius = 0.1f;

    Platform::Ref<Platform::SceneObject> objAllFXPools;  // parent of every effect pool
    Platform::Ref<SpecialEffect> effect;                 // the last effect made

    static SpecialEffectManager* Instance() { return _instance; }
    void Init(ICoreGame& game_);

    SpecialEffect* MakeNewEffect(const TypeOfVFX& typeEffect, Platform::Vec3 pos, Platform::Quat rot, bool isPlaySound = true,
                                 float timeToStop = -1, float timeToDestroy = -1);
    SpecialEffect* MakeNewEffect(EffectType typeEffect, Platform::Vec3 pos, Platform::Quat rot, bool isPlaySound = true,
                                 float timeToStop = -1, float timeToDestroy = -1);
    SpecialEffect* MakeNewEffect(EnumEffectVFXCustom typeEffect, Platform::Vec3 pos, Platform::Quat rot, bool isPlaySound = true,
                                 float timeToStop = -1, float timeToDestroy = -1);

    // A flying text, slightly scattered unless asked otherwise, that stops at 1.3 s and returns at 1.4 s.
    SpecialEffect* MakeNewEffectAndSetup(EffectType typeEffect, Platform::Vec3 pos, Platform::Quat rot, const std::string& text,
                                         Platform::Color color, bool randomizePosition = true);
    // Only a FlyingText3D gets the text; other kinds are made and ignore it.
    SpecialEffect* MakeNewEffectAndSetup(EffectType typeEffect, Platform::Vec3 pos, Platform::Quat rot, const std::string& text,
                                         Platform::Color color, Platform::Vec3 offset, bool billboard = false,
                                         bool follow = false, bool isPlaySound = true, float timeToStop = kFlyStopSecs,
                                         float timeToDestroy = kFlyDestroySecs);

    // The pool of a record, under the central manager's pool root. Pools made before the registry
    // initialises its pools get their copies there, largest pool first.
    static Platform::Ref<Pool> CreatePool(SpecialEffectInfos& info);

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    SpecialEffect* MakeNewEffect(SpecialEffectInfos& iVFX, Platform::Vec3 pos, Platform::Quat rot, bool isPlaySound,
                                 float timeToStop, float timeToDestroy);

    static inline SpecialEffectManager* _instance = nullptr;
    ICoreGame* _game = nullptr;
};

}  // namespace Core
