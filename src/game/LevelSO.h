#pragma once
// One record of the asset-based level list: the level to instantiate and whether it may be served
// again at random once the list is exhausted.
#include "platform/scene/Template.h"

namespace CustomGame {

struct LevelSO {
    int difficulty = 0;
    bool repeat = false;
    Platform::Template prefab;
};

}  // namespace CustomGame
