#pragma once
// One input event as one line of a replay file: a JSON object such as
// {"frame":12,"type":"down","x":540,"y":960}. Types: down, move, up; touch_down, touch_move,
// touch_up with "id"; key_down, key_up with "key" (a key name); wheel with "delta".
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/InputEvent.h"

namespace Platform::ReplayLine {

std::string Format(const TimedInputEvent& event);
// Never throws: on a malformed line returns nothing and says what is wrong in `error`.
std::optional<TimedInputEvent> Parse(std::string_view line, std::string& error);

}  // namespace Platform::ReplayLine
