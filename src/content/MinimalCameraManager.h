#pragma once
// The game's camera manager of this build: nothing to move yet.
#include "input/BaseCameraManager.h"

namespace CustomGame {

class MinimalCameraManager : public Core::BaseCameraManager {};

}  // namespace CustomGame
