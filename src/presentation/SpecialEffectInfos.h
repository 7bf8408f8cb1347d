#pragma once
// Stand-in for the special-effect record of the data registry: its key and pool size. The effects
// layer adds the template and creates the pool in Init.
#include "data/TypeOfVFX.h"

namespace Core {

class CoreGameManager;

class SpecialEffectInfos {
public:
    TypeOfVFX TypeVFX;
    int nbPooled = 1;
    void Init(CoreGameManager& game) { _game = &game; }

private:
    CoreGameManager* _game = nullptr;
};

}  // namespace Core
