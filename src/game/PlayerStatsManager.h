#pragma once
// A component of the main scene that carries no behaviour; it is kept so the scene has the same
// objects as the game was authored with.
#include "platform/scene/Component.h"

namespace CustomGame {

class PlayerStatsManager : public Platform::Component {};

}  // namespace CustomGame
