#pragma once
// The registry's human animation table: one record a kind. The movers' bodies answer the idle and
// run triggers; the other kinds have no animator parameter in this game.
#include <vector>

#include "data/InfoAnimationHuman.h"

namespace Content {

inline constexpr const char* kTriggerIdle = "Idle";
inline constexpr const char* kTriggerRun = "Run";

std::vector<Core::InfoAnimationHuman> HumanAnimationTable();

}  // namespace Content
