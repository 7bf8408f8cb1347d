#pragma once
// A type whose chosen fields tools (the developer panel's tweakables, for one) can list, read and
// write while the game runs. The author writes one line per field in DescribeFields:
//
//   void Ai::DescribeFields(Platform::FieldList& fields) const {
//       Character::DescribeFields(fields);                    // the base's fields come first
//       fields.Add("speed", &Ai::speed, Core::Tweakable(0.5f));
//       fields.AddStatic<Ai>("s_count", &s_count);
//       fields.AddEnum("kind", &Ai::kind, Core::EnumInfo<Kind>::names);
//   }
//
// The member pointer gives the declaring type, the value type and read and write access; the
// marks after it are kept with the field for the tool that looks for them.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/fields/FieldInfo.h"
#include "platform/fields/TypeName.h"

namespace Platform {

class FieldList;

class HasFields {
public:
    virtual ~HasFields() = default;
    // Declaration order: a derived type lists its base's fields first, then its own.
    virtual void DescribeFields(FieldList& fields) const = 0;
};

enum class FieldSelection : uint8_t { Instance = 1, Static = 2, All = 3 };

class FieldList {
public:
    template <class T, class V, class... Marks>
    FieldList& Add(std::string name, V T::*member, Marks... marks) {
        static_assert(!std::is_enum_v<V>, "an enumeration field is added with AddEnum, which names its members");
        _fields.push_back(Instance(std::move(name), member, {std::any(std::move(marks))...}, std::nullopt));
        return *this;
    }

    // `names` in value order, as Core::EnumInfo lists them: the member of value i is names[i]; an
    // empty name is a value without a member.
    template <class T, class V, class... Marks>
    FieldList& AddEnum(std::string name, V T::*member, std::span<const std::string_view> names, Marks... marks) {
        static_assert(std::is_enum_v<V>);
        _fields.push_back(Instance(std::move(name), member, {std::any(std::move(marks))...}, Members<V>(names)));
        return *this;
    }

    // A field shared by all instances of T.
    template <class T, class V, class... Marks>
    FieldList& AddStatic(std::string name, V* field, Marks... marks) {
        static_assert(!std::is_enum_v<V>, "an enumeration field is added with AddEnum, which names its members");
        auto get = [field](const HasFields*) { return std::any(*field); };
        auto set = [field](HasFields*, const std::any& value) { *field = std::any_cast<const V&>(value); };
        _fields.emplace_back(std::move(name), TypeName<T>(), std::type_index(typeid(V)), TypeName<V>(), true, get, set,
                             std::vector<std::any>{std::any(std::move(marks))...});
        return *this;
    }

    const std::vector<FieldInfo>& Fields() const { return _fields; }

private:
    // The owner as the declaring type: a field of one type never reads another type's memory.
    template <class T, class H>
    static auto& Owner(H* owner) {
        auto* typed = dynamic_cast<std::conditional_t<std::is_const_v<H>, const T, T>*>(owner);
        if (!typed) throw std::invalid_argument("the object is no " + TypeName<T>());
        return *typed;
    }

    template <class T, class V>
    static FieldInfo Instance(std::string name, V T::*member, std::vector<std::any> marks, std::optional<EnumMembers> members) {
        static_assert(std::is_base_of_v<HasFields, T>, "fields are described by a type that derives from HasFields");
        auto get = [member](const HasFields* owner) { return std::any(Owner<T>(owner).*member); };
        auto set = [member](HasFields* owner, const std::any& value) {
            const V& v = std::any_cast<const V&>(value);  // throws before anything changes
            Owner<T>(owner).*member = v;
        };
        return FieldInfo(std::move(name), TypeName<T>(), std::type_index(typeid(V)), TypeName<V>(), false, get, set,
                         std::move(marks), std::move(members));
    }

    template <class E>
    static EnumMembers Members(std::span<const std::string_view> names) {
        EnumMembers m;
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i].empty()) continue;
            m.names.emplace_back(names[i]);
            m.values.push_back(static_cast<int64_t>(i));
        }
        m.toNumber = [](const std::any& value) { return static_cast<int64_t>(std::any_cast<E>(value)); };
        m.fromNumber = [](int64_t number) { return std::any(static_cast<E>(number)); };
        return m;
    }

    std::vector<FieldInfo> _fields;
};

// The fields `owner` describes, instance or shared or both, in declaration order.
std::vector<FieldInfo> FieldsOf(const HasFields& owner, FieldSelection selection = FieldSelection::All);

}  // namespace Platform
