/*
 * Stores vectors and floats in separate maps, so one name can hold both a vector and a float
 * without either replacing the other.
 */
#include "platform/graphics/ShaderGlobals.h"

namespace Platform {

void ShaderGlobals::SetVector(std::string_view name, Vec4 value) {
    // The map compares string_view directly; a std::string is built only when a name is first
    // stored.
    auto it = _vectors.find(name);
    if (it != _vectors.end()) it->second = value;
    else _vectors.emplace(std::string(name), value);
}

void ShaderGlobals::SetFloat(std::string_view name, float value) {
    auto it = _floats.find(name);
    if (it != _floats.end()) it->second = value;
    else _floats.emplace(std::string(name), value);
}

Vec4 ShaderGlobals::GetVector(std::string_view name) const {
    auto it = _vectors.find(name);
    return it != _vectors.end() ? it->second : Vec4{};
}

float ShaderGlobals::GetFloat(std::string_view name) const {
    auto it = _floats.find(name);
    return it != _floats.end() ? it->second : 0.0f;
}

}  // namespace Platform
