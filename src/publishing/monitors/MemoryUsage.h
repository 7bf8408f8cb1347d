#pragma once
// The on-screen memory readout: the share of reserved memory in use, "05.3 %", coloured along a
// gradient by that share.
#include <functional>
#include <string>

#include "platform/animation/Gradient.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

namespace Core {

struct MemoryFigures {
    double allocatedBytes = 0;
    double reservedBytes = 0;
};

class MemoryUsage : public Platform::Component {
public:
    // Authored.
    Platform::Ref<Platform::Text> _txt;
    Platform::Gradient _gradientMemory;

    // The allocator's figures; tests put their own.
    static inline std::function<MemoryFigures()> Figures;
    static MemoryFigures AllocatorFigures();

    // allocated * 100 / reserved, in floats; 0 when nothing is reserved.
    static float Share(const MemoryFigures& figures);
    // At least two integer digits and one decimal, then " %".
    static std::string Format(float share);

protected:
    void OnFrame() override;
};

}  // namespace Core
