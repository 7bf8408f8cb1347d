#pragma once
// The full name of a C++ type as its source writes it, namespaces included ("CustomGame::Ai",
// "Platform::Vec3"), for tools that show types to people.
#include <string>
#include <typeinfo>

namespace Platform {

std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace Platform
