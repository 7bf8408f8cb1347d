#pragma once
// Key of a localized text record: a standard text kind or a custom one.
#include "data/BaseTypeStdOrCustom.h"
#include "data/CustomKinds.h"
#include "data/EnumTextType.h"

namespace Core {

namespace detail {
struct TypeOfTextLabels {
    static constexpr const char* kStandard = "[TypeOfText-Standard] ";
    static constexpr const char* kCustom = "[TypeOfText-Custom] ";
    static constexpr const char* kNone = "[TypeOfText] IsNone";
};
}  // namespace detail

class TypeOfText : public StdOrCustom<EnumTextType, EnumTextCustom, detail::TypeOfTextLabels> {
public:
    using StdOrCustom::StdOrCustom;
    explicit TypeOfText(EnumTextType standard) : StdOrCustom(standard, EnumTextCustom::None) {}

    // The localized text of the designated record; "ERROR" (and an error line) for a none key.
    std::string TextLocalized() const;
};

}  // namespace Core
