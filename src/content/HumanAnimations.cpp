/*
 * Gives each animation kind a neutral record, then turns the idle and run records into triggers.
 */
#include "content/HumanAnimations.h"

namespace Content {

std::vector<Core::InfoAnimationHuman> HumanAnimationTable() {
    using Core::EnumAnimationHumanType;
    using Core::EnumAnimationParameterType;
    std::vector<Core::InfoAnimationHuman> table;
    // A record's index must equal its kind's value, since the lambda below looks records up that
    // way. Kinds numbered after Fail would get none.
    for (int kind = 0; kind <= static_cast<int>(EnumAnimationHumanType::Fail); ++kind)
        table.push_back({static_cast<EnumAnimationHumanType>(kind), EnumAnimationParameterType::None, "", false, 1});
    auto trigger = [&](EnumAnimationHumanType kind, const char* name) {
        Core::InfoAnimationHuman& info = table[static_cast<size_t>(kind)];
        info.ParameterType = EnumAnimationParameterType::Trigger;
        info.ParameterName = name;
    };
    trigger(EnumAnimationHumanType::Idle, kTriggerIdle);
    trigger(EnumAnimationHumanType::Run, kTriggerRun);
    return table;
}

}  // namespace Content
