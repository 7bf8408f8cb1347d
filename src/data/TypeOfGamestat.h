#pragma once
// Key of a gamestat record: a standard kind (framework table) or a custom one (game table).
#include "data/BaseTypeStdOrCustom.h"
#include "data/CustomKinds.h"
#include "data/EnumGamestatTypeStd.h"

namespace Core {

namespace detail {
struct TypeOfGamestatLabels {
    static constexpr const char* kStandard = "[Gamestat-Std] ";
    static constexpr const char* kCustom = "[Gamestat-Custom] ";
    static constexpr const char* kNone = "[TypeOfGamestat] IsNone";
};
}  // namespace detail

class TypeOfGamestat : public StdOrCustom<EnumGamestatTypeStd, EnumGamestatTypeCustom, detail::TypeOfGamestatLabels> {
public:
    using StdOrCustom::StdOrCustom;
    explicit TypeOfGamestat(EnumGamestatTypeStd standard) : StdOrCustom(standard, EnumGamestatTypeCustom::None) {}
    explicit TypeOfGamestat(EnumGamestatTypeCustom custom) : StdOrCustom(EnumGamestatTypeStd::None, custom) {}

    // False without another key; compares the standard values when this one is standard,
    // otherwise the custom values.
    bool CheckEquals(const TypeOfGamestat* other) const {
        if (!other) return false;
        if (IsStandard()) return valStandard == other->valStandard;
        return valCustom == other->valCustom;
    }
};

}  // namespace Core
