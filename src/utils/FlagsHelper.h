/*
 * Tests, sets and clears flags by turning both values into unsigned integers, combining their bits
 * and casting back.
 */
#pragma once
// Bit flags on an enumeration used as a bit set.
#include <type_traits>

namespace Core {

class FlagsHelper {
public:
    template <class E>
    static bool IsSet(E flags, E flag) {
        // One shared bit is enough for a combined flag: 0b01 against 0b11 is true. A flag of 0 is
        // never set.
        return (Bits(flags) & Bits(flag)) != 0;
    }
    template <class E>
    static void Set(E& flags, E flag) {
        flags = static_cast<E>(Bits(flags) | Bits(flag));
    }
    template <class E>
    static void Unset(E& flags, E flag) {
        flags = static_cast<E>(Bits(flags) & ~Bits(flag));
    }

private:
    template <class E>
    static constexpr auto Bits(E e) {
        static_assert(std::is_enum_v<E>, "FlagsHelper works on enumerations");
        return static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(e);
    }
};

}  // namespace Core
