#pragma once
// The registries' integrity check of one table: its length against the count of its enumeration,
// then each entry i against key value i. Mismatches are logged; the game goes on.
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"
#include "utils/EnumInfo.h"

namespace Core {

// `valueOf(entry)` is the entry's key value, `textOf(entry)` the text form of its key.
template <class E, class Entry, class ValueOf, class TextOf>
void CheckTableKeys(const std::vector<Entry>& table, std::string_view tag, std::string_view tableName, std::string_view kindLabel,
                    ValueOf valueOf, TextOf textOf) {
    if (static_cast<int>(table.size()) != EnumCount<E>())
        Platform::Log::Error(std::string(tag) + "Length " + std::string(tableName) + " FAILED");
    for (size_t i = 0; i < table.size(); ++i) {
        if (static_cast<size_t>(valueOf(table[i])) == i) continue;
        Platform::Log::Error(std::string(tag) + std::string(kindLabel) + " i: " + std::to_string(i) +
                             " Type must be: " + EnumName(static_cast<E>(i)) + " but it is: " + textOf(table[i]));
    }
}

}  // namespace Core
