#pragma once
// Values read back from the preferences store are checked against what they mean before use: the
// store is a file anyone can edit, and a NaN level or a negative balance would be cast to int and
// saved back. A value outside its range is clamped, one that is not a number at all gives the
// default; both with an error line naming the key.
#include <optional>
#include <string_view>

#include "data/EnumGamestatTypeStd.h"

namespace Core {

struct StoredRange {
    float lo;
    float hi;
};

class StoredValues {
public:
    // Whole counts kept as floats stay below this, so a cast to int is always defined.
    static constexpr float kMaxCount = 1e9f;
    static constexpr StoredRange kCount{0, kMaxCount};

    // Any finite float when `range` is none.
    static float Checked(std::string_view key, float stored, float def, std::optional<StoredRange> range = std::nullopt);
    static int Checked(std::string_view key, int stored, int lo, int hi);

    // The range of a standard gamestat's current value, when it has one (levels from 1, balances
    // and counts from 0); `aggregate`: its maximum, minimum or cumulated total instead.
    static std::optional<StoredRange> GamestatRange(EnumGamestatTypeStd type, bool aggregate);
};

}  // namespace Core
