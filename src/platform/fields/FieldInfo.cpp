/*
 * Looks up enumeration members by value or name, and gives checked access to a described field.
 * GetValue and SetValue hold no field data themselves: they test the owner and pass the call to
 * the stored functions. IndexOf returns a position that fits both names and values, so the two
 * lists must stay the same length and order.
 */
#include "platform/fields/FieldInfo.h"

#include <stdexcept>

namespace Platform {

std::optional<size_t> EnumMembers::IndexOf(const std::any& value) const {
    const int64_t number = toNumber(value);
    // When two members share a number, the first one declared is returned.
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] == number) return i;
    return std::nullopt;
}

// The match is exact, including case.
std::optional<size_t> EnumMembers::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return i;
    return std::nullopt;
}

FieldInfo::FieldInfo(std::string name, std::string declaringType, std::type_index valueType, std::string valueTypeName,
                     bool isStatic, Getter get, Setter set, std::vector<std::any> marks, std::optional<EnumMembers> enumeration)
    : _name(std::move(name)),
      _declaringType(std::move(declaringType)),
      _valueType(valueType),
      _valueTypeName(std::move(valueTypeName)),
      _isStatic(isStatic),
      _get(std::move(get)),
      _set(std::move(set)),
      _marks(std::move(marks)),
      _enumeration(std::move(enumeration)) {}

std::any FieldInfo::GetValue(const HasFields* owner) const {
    // Checked before the getter runs, so an instance getter is not handed a null owner from here.
    // Static fields may be read with null.
    if (!_isStatic && !owner) throw std::invalid_argument("field " + _declaringType + "." + _name + " needs an instance");
    return _get(owner);
}

void FieldInfo::SetValue(HasFields* owner, const std::any& value) const {
    if (!_isStatic && !owner) throw std::invalid_argument("field " + _declaringType + "." + _name + " needs an instance");
    _set(owner, value);
}

}  // namespace Platform
