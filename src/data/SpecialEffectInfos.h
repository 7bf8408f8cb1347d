#pragma once
// The data registry's record of one special-effect kind: the template copied into its pool and how
// many copies to keep. The pool itself is built by the effects layer, which registers how (the
// registry sits below it and only names the pool).
#include <string>
#include <vector>

#include "data/TypeOfVFX.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Template.h"

namespace Core {

class ICoreGame;
class Pool;

class SpecialEffectInfos {
public:
    // Builds the pool of a record that has a template and copies to keep.
    using PoolMaker = Platform::Ref<Pool> (*)(SpecialEffectInfos& info);

    TypeOfVFX TypeVFX;
    int nbPooled = 1;
    Platform::Template effect;  // its root carries a SpecialEffect
    Platform::Ref<Core::Pool> pool;

    // "Core_" + the standard kind's name, else "Custom_" + the custom kind's name.
    std::string Name() const;
    std::string ToString() const;

    // Creates the pool when the record has a template and keeps at least one copy.
    void Init(ICoreGame& game_);

    // Every standard record of the registry in table order, then every custom one of the game's.
    static std::vector<SpecialEffectInfos*> GetAllSpecialEffects();

    static void SetPoolMaker(PoolMaker maker) { _poolMaker = maker; }

private:
    static inline PoolMaker _poolMaker = nullptr;
    ICoreGame* _game = nullptr;
};

}  // namespace Core
