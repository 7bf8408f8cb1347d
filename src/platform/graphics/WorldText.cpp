/*
 * Estimates the box around a text from its longest line and its line count.
 */
#include "platform/graphics/WorldText.h"

#include <algorithm>

namespace Platform {

Bounds WorldText::WorldBounds() const {
    size_t longest = 0, line = 0, lines = 1;
    for (char c : _text) {
        if (c == '\n') {
            ++lines;
            line = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {  // count code points, not bytes
            longest = std::max(longest, ++line);
        }
    }
    const float w = static_cast<float>(longest) * _fontSize * 0.5f;
    const float h = static_cast<float>(lines) * _fontSize * 0.5f;
    const float left = _alignment == WorldTextAlignment::Left ? 0 : _alignment == WorldTextAlignment::Center ? -w / 2 : -w;
    return TransformBounds(LocalToWorld(), {{left, -h, 0}, {left + w, h, 0}});
}

}  // namespace Platform
