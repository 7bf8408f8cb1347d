#pragma once
// The kinds of animation a human figure plays; the value indexes the registry's animation table.
#include <string_view>

namespace Core {

enum class EnumAnimationHumanType {
    None = 0,
    Idle = 1,
    Walk = 2,
    Run = 3,
    Dance1 = 4,
    Dance2 = 5,
    Dance3 = 6,
    Death = 7,
    Fail = 8
};

// The kind's name as written in the enumeration ("Dance1"); an unknown value answers "".
constexpr std::string_view NameOf(EnumAnimationHumanType type) {
    switch (type) {
        case EnumAnimationHumanType::None: return "None";
        case EnumAnimationHumanType::Idle: return "Idle";
        case EnumAnimationHumanType::Walk: return "Walk";
        case EnumAnimationHumanType::Run: return "Run";
        case EnumAnimationHumanType::Dance1: return "Dance1";
        case EnumAnimationHumanType::Dance2: return "Dance2";
        case EnumAnimationHumanType::Dance3: return "Dance3";
        case EnumAnimationHumanType::Death: return "Death";
        case EnumAnimationHumanType::Fail: return "Fail";
    }
    return "";
}

}  // namespace Core
