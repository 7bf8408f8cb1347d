#pragma once
// Stand-in for the special-effect record of the data registry: its key and pool size. The effects
// layer adds the template and creates the pool in Init.
#include "data/TypeOfVFX.h"

namespace Core {

class ICoreGame;

class SpecialEffectInfos {
public:
    TypeOfVFX TypeVFX;
    int nbPooled = 1;
    void Init(ICoreGame& game) { _game = &game; }

private:
    ICoreGame* _game = nullptr;
};

}  // namespace Core
