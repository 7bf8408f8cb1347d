#pragma once
// The template of one gamestat override row: its button on the left, its text input on the right.
#include "platform/scene/Template.h"

namespace Admin::OverrideRowAuthoring {

constexpr float kWidth = 900;
constexpr float kHeight = 90;

const Platform::Template& Template();

}  // namespace Admin::OverrideRowAuthoring
