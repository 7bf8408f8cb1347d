#include "platform/fields/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // The mangled name is still a name, should the runtime ever fail to read one back.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace Platform
