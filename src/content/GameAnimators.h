#pragma once
// The animator controllers of the lawn game's figures: the movers' bodies ("Root|Idle" and
// "Root|Run" on layer 0, entered by the triggers "Idle" and "Run", and the bool "cut" driving the
// cutting pose on layer 1), the seller, and the boat ("appear" brings it in, clearing it sends it out).
#include <memory>

#include "platform/animation/AnimatorController.h"

namespace Content {

std::shared_ptr<const Platform::AnimatorController> MoverBodyController();
std::shared_ptr<const Platform::AnimatorController> SellerController();
// Animates the container's child "Boat": away at `awayOffset` along z, docked at the container.
std::shared_ptr<const Platform::AnimatorController> BoatController();

// The parts of a mover's body the body controller moves: the mower bounces as it runs, its
// driver bobs in the seat and leans forward while cutting.
inline constexpr const char* kMowerChild = "Mower";
inline constexpr const char* kDriverChild = "Driver";
inline constexpr const char* kBoatChild = "Boat";
inline constexpr float kBoatAwayOffset = -18;
inline constexpr float kBoatTravelSeconds = 2.5f;

}  // namespace Content
