#pragma once
// Key of a special-effect record: a standard effect kind or a custom one.
#include "data/BaseTypeStdOrCustom.h"
#include "data/CustomKinds.h"
#include "data/EffectType.h"

namespace Core {

namespace detail {
struct TypeOfVFXLabels {
    static constexpr const char* kStandard = "[TypeOfVFX-Standard] ";
    static constexpr const char* kCustom = "[TypeOfVFX-Custom] ";
    static constexpr const char* kNone = "[TypeOfVFX] IsNone";
};
}  // namespace detail

class TypeOfVFX : public StdOrCustom<EffectType, EnumEffectVFXCustom, detail::TypeOfVFXLabels> {
public:
    using StdOrCustom::StdOrCustom;
};

}  // namespace Core
