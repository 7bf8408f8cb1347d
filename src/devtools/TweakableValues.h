#pragma once
// The value types a tweakable field may have, their names, their text forms and the parsing of a
// tester's text into a value of the field's type.
#include <any>
#include <map>
#include <string>
#include <typeindex>

#include "platform/fields/FieldInfo.h"

namespace Core::TweakableValues {

// The supported types and their names ("int", "uint", "long", "float", "bool", "string", "double",
// "gameObject"); enumerations are supported besides, as "enum".
const std::map<std::type_index, std::string>& TypesDict();

// "enum" for an enumeration, the table's name otherwise; empty when the type is not supported.
std::string FieldTypeStr(const Platform::FieldInfo& field);
bool IsSupported(const Platform::FieldInfo& field);

// The value as the row shows it: numbers in their shortest exact form, "True" / "False", the
// member's name, the scene object's name; an empty reference shows as an empty text.
std::string ToText(const Platform::FieldInfo& field, const std::any& value);

// The text as a value of the field's type: text unchanged, an enumeration's member name, numbers
// and bools with the usual parsing (spaces around allowed, nothing else). std::invalid_argument
// when it does not parse, std::out_of_range when the number does not fit; a scene-object
// reference is never parsed (std::invalid_argument).
std::any Parse(const Platform::FieldInfo& field, const std::string& text);

// A whole text as an int or a float, read as Parse reads them (same errors).
int ParseInt(const std::string& text);
float ParseFloat(const std::string& text);

// Plus and minus: the text read as an int (or a float), 0 when it is none, moved by `delta`.
std::string StepInt(const std::string& text, int delta);
std::string StepFloat(const std::string& text, float delta);

}  // namespace Core::TweakableValues
