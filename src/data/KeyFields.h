#pragma once
// Standard-or-custom keys in authored JSON: a text names a standard kind ("Level"); an object
// names either, as {"standard": "Level"} or {"custom": "None"}.
#include "utils/JsonFile.h"

namespace Core {

template <class Key>
void ReadKey(JsonFields& fields, const char* name, Key& out) {
    const Json* v = fields.Find(name);
    if (!v) return;
    auto standard = [&](const Json& n) {
        if (!n.is_string()) return false;
        auto e = EnumFromName<typename Key::Standard>(n.get<std::string>());
        if (e) out.valStandard = *e;
        return e.has_value();
    };
    auto custom = [&](const Json& n) {
        if (!n.is_string()) return false;
        auto e = EnumFromName<typename Key::Custom>(n.get<std::string>());
        if (e) out.valCustom = *e;
        return e.has_value();
    };
    bool ok = false;
    if (v->is_string()) ok = standard(*v);
    else if (v->is_object() && v->size() == 1 && v->contains("standard")) ok = standard(v->at("standard"));
    else if (v->is_object() && v->size() == 1 && v->contains("custom")) ok = custom(v->at("custom"));
    if (!ok)
        fields.Fail(name, "must name a kind: \"Name\", {\"standard\": \"Name\"} or {\"custom\": \"Name\"}, with a known name");
}

}  // namespace Core
