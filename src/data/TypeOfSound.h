#pragma once
// Key of a sound record: a standard sound kind or a custom one.
#include "data/BaseTypeStdOrCustom.h"
#include "data/CustomKinds.h"
#include "data/SoundRef.h"

namespace Core {

namespace detail {
struct TypeOfSoundLabels {
    static constexpr const char* kStandard = "[TypeOfSound-Standard] ";
    static constexpr const char* kCustom = "[TypeOfSound-Custom] ";
    static constexpr const char* kNone = "[TypeOfSound] IsNone";
};
}  // namespace detail

class TypeOfSound : public StdOrCustom<SoundRef, EnumSoundCustom, detail::TypeOfSoundLabels> {
public:
    using StdOrCustom::StdOrCustom;
};

}  // namespace Core
