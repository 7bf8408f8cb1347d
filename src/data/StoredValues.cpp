/*
 * Checks numbers read from storage and logs the ones it has to replace. The Checked overloads
 * return a usable value in each case, and GamestatRange supplies the limits for gamestats that
 * have them. Nothing is written back here, so a bad stored value is reported again at the next
 * check.
 */
#include "data/StoredValues.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/Log.h"

namespace Core {
namespace {

constexpr const char* kTag = "[SaveManager] preferences: \"";

// Trims the six decimals of to_string: 0.500000 becomes 0.5, and 3.000000 becomes 3 once its bare
// point is dropped.
std::string Number(float v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

float StoredValues::Checked(std::string_view key, float stored, float def, std::optional<StoredRange> range) {
    // Must precede the range test, because a NaN fails every comparison and clamping cannot repair
    // it. The default is returned without a range check.
    if (!std::isfinite(stored)) {
        Platform::Log::Error(kTag + std::string(key) + "\" = " + Number(stored) + " is not a finite number; using " +
                             Number(def));
        return def;
    }
    if (!range || (stored >= range->lo && stored <= range->hi)) return stored;
    const float clamped = std::clamp(stored, range->lo, range->hi);
    Platform::Log::Error(kTag + std::string(key) + "\" = " + Number(stored) + " is outside " + Number(range->lo) + ".." +
                         Number(range->hi) + "; using " + Number(clamped));
    return clamped;
}

int StoredValues::Checked(std::string_view key, int stored, int lo, int hi) {
    if (stored >= lo && stored <= hi) return stored;
    const int clamped = std::clamp(stored, lo, hi);
    Platform::Log::Error(kTag + std::string(key) + "\" = " + std::to_string(stored) + " is outside " + std::to_string(lo) + ".." +
                         std::to_string(hi) + "; using " + std::to_string(clamped));
    return clamped;
}

std::optional<StoredRange> StoredValues::GamestatRange(EnumGamestatTypeStd type, bool aggregate) {
    switch (type) {
        // A current level starts at 1, but its aggregates may be 0.
        case EnumGamestatTypeStd::Level: return aggregate ? kCount : StoredRange{1, kMaxCount};
        case EnumGamestatTypeStd::SoftCurrency:
        case EnumGamestatTypeStd::HardCurrency:
        case EnumGamestatTypeStd::NbGames: return kCount;
        default: return std::nullopt;
    }
}

}  // namespace Core
