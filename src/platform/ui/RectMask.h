#pragma once
// Clips the subtree to this object's rectangle: nothing below is drawn or hit outside it.
#include "platform/scene/Component.h"

namespace Platform {

class RectMask : public Component {};

}  // namespace Platform
