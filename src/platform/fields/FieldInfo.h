#pragma once
// One field that tools may read and write at run time, described by hand since C++ cannot list
// a type's fields: its name, the full name of the type that declares it, its value type, whether
// it is shared by all instances (static), read and write access through std::any, and the marks
// its author put on it (any copyable value, such as the step sizes of a tweakable).
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Platform {

class HasFields;

// The members of an enumeration field's type, in declaration order.
struct EnumMembers {
    std::vector<std::string> names;
    std::vector<int64_t> values;
    std::function<int64_t(const std::any&)> toNumber;  // the value held, as its number
    std::function<std::any(int64_t)> fromNumber;       // a value of the enumeration

    // The member a value of the enumeration is; none for a number without a member.
    std::optional<size_t> IndexOf(const std::any& value) const;
    std::optional<size_t> IndexOf(std::string_view name) const;
};

class FieldInfo {
public:
    using Getter = std::function<std::any(const HasFields*)>;
    using Setter = std::function<void(HasFields*, const std::any&)>;

    FieldInfo(std::string name, std::string declaringType, std::type_index valueType, std::string valueTypeName, bool isStatic,
              Getter get, Setter set, std::vector<std::any> marks, std::optional<EnumMembers> enumeration = std::nullopt);

    const std::string& Name() const { return _name; }
    const std::string& DeclaringType() const { return _declaringType; }
    std::type_index ValueType() const { return _valueType; }
    const std::string& ValueTypeName() const { return _valueTypeName; }
    bool IsStatic() const { return _isStatic; }
    // Null unless the value type is an enumeration.
    const EnumMembers* Enumeration() const { return _enumeration ? &*_enumeration : nullptr; }

    // A static field ignores `owner`. An instance field needs an owner of its declaring type, else
    // std::invalid_argument.
    std::any GetValue(const HasFields* owner) const;
    // std::bad_any_cast when `value` does not hold the value type; the field is then unchanged.
    void SetValue(HasFields* owner, const std::any& value) const;

    template <class M>
    const M* Mark() const {
        for (const std::any& m : _marks)
            if (const M* found = std::any_cast<M>(&m)) return found;
        return nullptr;
    }

private:
    std::string _name;
    std::string _declaringType;
    std::type_index _valueType;
    std::string _valueTypeName;
    bool _isStatic;
    Getter _get;
    Setter _set;
    std::vector<std::any> _marks;
    std::optional<EnumMembers> _enumeration;
};

}  // namespace Platform
