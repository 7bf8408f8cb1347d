/*
 * Spells out flags by testing each named bit in turn: 6 gives "Above, Below", and an empty result
 * becomes "None".
 */
#include "platform/physics/CollisionFlags.h"

#include <utility>

namespace Platform {

std::string ToString(CollisionFlags flags) {
    std::string out;
    for (auto [flag, name] : {std::pair{CollisionFlags::Sides, "Sides"}, std::pair{CollisionFlags::Above, "Above"},
                              std::pair{CollisionFlags::Below, "Below"}})
        if (HasFlag(flags, flag)) out += (out.empty() ? "" : ", ") + std::string(name);
    return out.empty() ? "None" : out;
}

}  // namespace Platform
