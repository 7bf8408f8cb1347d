#pragma once
// The four steps of a full screen opening and closing; the two middle ones last only for the
// call that raises them.
namespace Core {

enum class ScreenVisibilityState {
    Displaying = 0,
    Displayed = 1,
    Hiding = 2,
    Hidden = 3,
};

}  // namespace Core
