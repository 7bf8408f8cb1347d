#pragma once
// The standard row of the tweakables list: a title and the current value on top; below, the
// input (a text box, a toggle or a drop-down in the same place), minus, plus and apply.
#include "platform/scene/Template.h"

namespace Core::TweakableRow {

inline constexpr float kWidth = 1000;
inline constexpr float kHeight = 190;

const Platform::Template& Template();

}  // namespace Core::TweakableRow
