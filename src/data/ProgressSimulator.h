#pragma once
// Developer component that overrides loaded gamestats in development builds.
#include <string>
#include <vector>

#include "data/OverrideGamestat.h"
#include "platform/scene/Component.h"

namespace Core {

class ProgressSimulator : public Platform::Component {
public:
    std::string NameSimulator;
    std::vector<OverrideGamestat> allGamestatOverride;

    // The first override whose key equals the one asked, or none.
    const OverrideGamestat* GetSimulatedGameStatInfo(const TypeOfGamestat& typeToCheck_) const {
        for (const OverrideGamestat& o : allGamestatOverride)
            if (o.Type.CheckEquals(&typeToCheck_)) return &o;
        return nullptr;
    }
    bool HasOverride(const TypeOfGamestat& typeToCheck_) const {
        const OverrideGamestat* o = GetSimulatedGameStatInfo(typeToCheck_);
        return o && o->isEnabled;
    }
};

}  // namespace Core
