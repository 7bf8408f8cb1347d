#pragma once
// The presence check the publishing services make on what they are handed.
#include <stdexcept>
#include <string>
#include <string_view>

namespace PEL::Core::Utils {

class Precondition {
public:
    static constexpr std::string_view ObjectIsNull = "Object is null";

    template <class T>
    static void CheckNotNull(const T* object) {
        CheckNotNull(object, ObjectIsNull);
    }
    template <class T>
    static void CheckNotNull(const T* object, std::string_view errorMessage) {
        if (!object) throw std::invalid_argument(std::string(errorMessage));
    }
};

}  // namespace PEL::Core::Utils
