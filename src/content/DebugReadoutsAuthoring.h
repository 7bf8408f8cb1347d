#pragma once
// The developer readouts of the core screens: the frame-rate readout on the screens' FPS text,
// the memory readout on their memory text, and the switch that shows and hides them.
#include "platform/scene/Handle.h"

namespace Core {
class CoreUIManager;
class DebugReadouts;
}  // namespace Core

namespace Content {

// `screens` must hold its FPS and memory texts; null when it does not.
Platform::Ref<Core::DebugReadouts> AttachDebugReadouts(Core::CoreUIManager& screens);

}  // namespace Content
