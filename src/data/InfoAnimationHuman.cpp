/*
 * Finds animation records in the registry's table, either by kind or by a random draw among the
 * dances. Both paths go through Registry, so a lookup without CoreData throws. Records are handed
 * out by reference or pointer, so a caller's change alters the registry's record.
 */
#include "data/InfoAnimationHuman.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "data/CoreData.h"
#include "platform/random/Random.h"

namespace Core {
namespace {

CoreData& Registry() {
    CoreData* data = CoreData::Instance();
    if (!data) throw std::logic_error("InfoAnimationHuman: no CoreData registry to read the animation table from");
    return *data;
}

// Goes by the name, ignoring case, so a new kind counts as a dance once NameOf gives it a name
// containing "dance".
bool IsDance(EnumAnimationHumanType type) {
    std::string name(NameOf(type));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("dance") != std::string::npos;
}

}  // namespace

InfoAnimationHuman& InfoAnimationHuman::GetInfoAnimationHuman(EnumAnimationHumanType AnimType) {
    return Registry().GetInfoAnimationHuman(AnimType);
}

InfoAnimationHuman* InfoAnimationHuman::GetRandomDanceAnimation() {
    CoreData& data = Registry();
    std::vector<EnumAnimationHumanType> dances;
    for (const InfoAnimationHuman& info : data.allAnimationHumanInfos)
        if (IsDance(info.AnimationType)) dances.push_back(info.AnimationType);
    if (dances.empty()) return nullptr;
    const int pick = Platform::Random::Range(0, static_cast<int>(dances.size()));
    return &data.GetInfoAnimationHuman(dances[static_cast<size_t>(pick)]);
}

}  // namespace Core
