#pragma once
// A standard-or-custom key: a framework kind and a game kind, value 0 of each being None. The
// standard value wins; otherwise the custom value designates the game's entry.
#include <string>

#include "utils/EnumInfo.h"

namespace Core {

class BaseTypeStdOrCustom {
public:
    virtual ~BaseTypeStdOrCustom() = default;
    virtual std::string ToString() const = 0;
    virtual bool IsNone() const = 0;
};

// The shared shape of the four key records; `Labels` gives their text prefixes.
template <class TStd, class TCustom, class Labels>
class StdOrCustom : public BaseTypeStdOrCustom {
public:
    using Standard = TStd;
    using Custom = TCustom;

    StdOrCustom() = default;
    StdOrCustom(TStd standard, TCustom custom) : valStandard(standard), valCustom(custom) {}

    TStd valStandard{};
    TCustom valCustom{};

    bool IsStandard() const { return valStandard != TStd{}; }
    bool IsNone() const override { return valStandard == TStd{} && valCustom == TCustom{}; }
    std::string ToString() const override {
        if (IsStandard()) return std::string(Labels::kStandard) + EnumName(valStandard);
        if (valCustom != TCustom{}) return std::string(Labels::kCustom) + EnumName(valCustom);
        return std::string(Labels::kNone);
    }
};

}  // namespace Core
