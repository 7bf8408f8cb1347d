/*
 * Checks that Key values and their names convert both ways without loss: one test walks all values
 * below KeyCount, the other pins exact spellings, which stored replays depend on.
 */
#include "platform/input/Key.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using Platform::Key;
using Platform::KeyCount;
using Platform::KeyFromName;
using Platform::KeyName;

TEST(InputKey, EveryKeyHasAUniqueNameThatMapsBack) {
    std::set<std::string> names;
    // Relies on Key values running from 0 to KeyCount - 1 without gaps.
    for (int i = 0; i < KeyCount; ++i) {
        const auto key = static_cast<Key>(i);
        const std::string name(KeyName(key));
        ASSERT_FALSE(name.empty()) << i;
        // insert gives false when an earlier key already took the name.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(KeyFromName(name), key) << name;
    }
}

TEST(InputKey, NamesMatchWhatReplayFilesStore) {
    const std::pair<const char*, Key> cases[] = {
        {"A", Key::A},
        {"Z", Key::Z},
        {"0", Key::Num0},
        {"9", Key::Num9},
        {"Space", Key::Space},
        {"F1", Key::F1},
        {"F12", Key::F12},
        {"Backspace", Key::Backspace},
        {"Down", Key::Down},
        {"LeftCtrl", Key::LeftCtrl},
        {"LeftShift", Key::LeftShift},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(KeyName(key), name);
        EXPECT_EQ(KeyFromName(name), key) << name;
    }
    // Lookup is case-sensitive and does not know enumerator names: Key::Num0 is stored as "0", so
    // "Num0" is unknown.
    for (const char* unknown : {"", "a", "space", "F13", "Num0", "Meta"}) EXPECT_FALSE(KeyFromName(unknown)) << unknown;
    // KeyCount is one past the last key and has an empty name.
    EXPECT_EQ(KeyName(static_cast<Key>(KeyCount)), "");
}
