/*
 * Holds the one shared InputState, built when State() is first called.
 */
#include "platform/input/Input.h"

namespace Platform {

InputState& Input::State() {
    static InputState state;
    return state;
}

}  // namespace Platform
