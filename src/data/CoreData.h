#pragma once
// The framework registry: the authored tables of the standard kinds (texts, gamestats, sounds,
// effects, human animations), a few shared references, and the list of object pools. It drives the life cycle of
// every gamestat and pool: load at start, reset at each new game, update each frame, save after
// each level.
#include <vector>

#include "data/EffectType.h"
#include "data/EnumAnimationHumanType.h"
#include "data/EnumGamestatTypeStd.h"
#include "data/EnumTextType.h"
#include "data/InfoAnimationHuman.h"
#include "data/InfoGamestat.h"
#include "data/InfoText.h"
#include "data/SoundInfos.h"
#include "data/SoundRef.h"
#include "data/SpecialEffectInfos.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Template.h"

namespace ScriptsCore::Tools {
class PublishingConfig;
}

namespace Core {

class ICoreGame;
class IPool;

class CoreData : public Platform::Component {
public:
    static CoreData* Instance() { return _intance; }

    Platform::Ref<ScriptsCore::Tools::PublishingConfig> publishingConfig;
    std::vector<InfoText> allInfosText;          // indexed by EnumTextType
    std::vector<InfoGamestat> allInfosGamestat;  // indexed by EnumGamestatTypeStd
    std::vector<EnumGamestatTypeStd> allGamestatShowingOnDeath;
    std::vector<SoundInfos> allSoundInfos;                   // indexed by SoundRef
    std::vector<SpecialEffectInfos> allSFXInfos;             // indexed by EffectType
    std::vector<InfoAnimationHuman> allAnimationHumanInfos;  // indexed by EnumAnimationHumanType
    Platform::Color colorGood;
    Platform::Color colorBad;
    Platform::Template prefabOptions;  // builds the options object
    Platform::Ref<Platform::SceneObject> rootSpecialEffects;

    // Table entries; an index beyond a table is an authoring error and throws.
    InfoText& getInfoText(EnumTextType type) { return allInfosText.at(Index(type)); }
    InfoGamestat& getInfoGamestat(EnumGamestatTypeStd type) { return allInfosGamestat.at(Index(type)); }
    SoundInfos& GetSoundInfos(SoundRef type) { return allSoundInfos.at(Index(type)); }
    SpecialEffectInfos& GetSFXInfos(EffectType type) { return allSFXInfos.at(Index(type)); }
    InfoAnimationHuman& GetInfoAnimationHuman(EnumAnimationHumanType type) { return allAnimationHumanInfos.at(Index(type)); }

    void Init(ICoreGame& game_);
    void InitAllPools();
    void Reset();
    void LoadFromLocalSave();
    void DoUpdate();
    void SaveAllToLocalSave();

    // Every pool registers itself when created; the core manager must therefore exist first.
    void RegisterPool(IPool& p) { allPools.push_back(&p); }
    void UnregisterPool(IPool& p) { std::erase(allPools, &p); }
    const std::vector<IPool*>& AllPools() const { return allPools; }
    static bool IsPoolsInit() { return _isPoolsInit; }

    // Development builds only; errors are logged, the game goes on.
    void CheckIntegrity() const;

protected:
    void OnDestroyed() override;

private:
    template <class E>
    static size_t Index(E e) {
        return static_cast<size_t>(e);
    }

    static inline CoreData* _intance = nullptr;
    static inline bool _isPoolsInit = false;
    ICoreGame* _game = nullptr;  // owner; lives as long as the main scene
    std::vector<IPool*> allPools;
};

}  // namespace Core
