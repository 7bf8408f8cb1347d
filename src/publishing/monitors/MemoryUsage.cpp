/*
 * Each frame turns two byte counts into a percentage, then into the label's text and colour. The
 * counts come from the Figures hook when one is set, otherwise from the allocator.
 */
#include "publishing/monitors/MemoryUsage.h"

#include <malloc.h>

#include <cstdio>

namespace Core {

MemoryFigures MemoryUsage::AllocatorFigures() {
    const struct mallinfo2 info = ::mallinfo2();
    MemoryFigures f;
    // Memory mapped blocks are counted in neither uordblks nor arena, so hblkhd is added to both
    // figures.
    f.allocatedBytes = static_cast<double>(info.uordblks + info.hblkhd);
    f.reservedBytes = static_cast<double>(info.arena + info.hblkhd);
    return f;
}

float MemoryUsage::Share(const MemoryFigures& figures) {
    if (figures.reservedBytes <= 0) return 0;
    return static_cast<float>(figures.allocatedBytes) * 100.0f / static_cast<float>(figures.reservedBytes);
}

std::string MemoryUsage::Format(float share) {
    char text[32];
    std::snprintf(text, sizeof text, "%04.1f %%", static_cast<double>(share));
    return text;
}

void MemoryUsage::OnFrame() {
    Platform::Text* t = _txt.Get();
    if (!t) return;
    const float share = Share(Figures ? Figures() : AllocatorFigures());
    t->SetText(Format(share));
    t->SetColor(_gradientMemory.Evaluate(share / 100.0f));
}

}  // namespace Core
