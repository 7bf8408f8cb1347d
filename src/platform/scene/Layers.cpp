/*
 * Holds two process-wide tables: a fixed array of layer names and a growing list of interned tags.
 * Both are function-local statics built on first use, so other static initializers can already
 * call in. Layer lookups scan the array, while tags go through a hash map and are then passed
 * around as small ids.
 */
#include "platform/scene/Layers.h"

#include <array>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/log/Log.h"

namespace Platform {
namespace {

std::array<std::string, Layers::Count>& LayerNames() {
    // The layers the framework and the game speak of; the rest are free for games to name.
    static std::array<std::string, Layers::Count> names = [] {
        std::array<std::string, Layers::Count> n{};
        n[0] = "Default";
        n[1] = "Ground";
        n[2] = "Mask";
        n[3] = "Level";
        n[4] = "UI";
        n[5] = "Player";
        n[6] = "Trigger";
        n[7] = "Water";
        return n;
    }();
    return names;
}

// Looked up by string_view without building a string: every instantiated blade sets its tag.
struct TagHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The two members mirror each other: names turns an id into text, ids turns text into an id. Both
// start with "Untagged" at 0 to agree with Tags::Untagged.
struct TagTable {
    std::vector<std::string> names{"Untagged"};
    std::unordered_map<std::string, uint16_t, TagHash, std::equal_to<>> ids{{"Untagged", 0}};
};

TagTable& TagState() {
    static TagTable table;
    return table;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& n = LayerNames();
    for (int i = 0; i < Count; ++i)
        if (!n[static_cast<size_t>(i)].empty() && n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    // The result is a reference, so the out-of-range case needs a string that outlives the call.
    static const std::string none;
    return layer >= 0 && layer < Count ? LayerNames()[static_cast<size_t>(layer)] : none;
}

bool Layers::Define(int layer, std::string_view name) {
    if (layer < 0 || layer >= Count) {
        Log::Error("[Layers] layer index out of range: " + std::to_string(layer));
        return false;
    }
    auto& slot = LayerNames()[static_cast<size_t>(layer)];
    if (slot == name) return true;
    // A name sticks once given: after Define(8, "Enemy"), both Define(8, "Boss") and Define(9,
    // "Enemy") fail, while repeating the first call succeeds.
    if (!slot.empty() || NameToLayer(name) >= 0) {
        Log::Error("[Layers] cannot name layer " + std::to_string(layer) + " \"" + std::string(name) +
                   "\": index or name already in use");
        return false;
    }
    slot = std::string(name);
    return true;
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l < 0) {
            Log::Error("[Layers] unknown layer \"" + std::string(n) + "\"");
            continue;
        }
        // With the built-in names, "Ground" (1) and "Player" (5) give 2 | 32 = 34. The unsigned 1
        // keeps the shift valid for layer 31.
        mask |= 1u << l;
    }
    return mask;
}

uint16_t Tags::Intern(std::string_view tag) {
    auto& t = TagState();
    auto it = t.ids.find(tag);
    if (it != t.ids.end()) return it->second;
    // Taken before the append, so the id is the index the new name will get; the first new tag
    // becomes 1.
    auto id = static_cast<uint16_t>(t.names.size());
    t.names.emplace_back(tag);
    t.ids.emplace(std::string(tag), id);
    return id;
}

const std::string& Tags::Name(uint16_t id) { return TagState().names[id]; }

}  // namespace Platform
