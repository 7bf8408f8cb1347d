/*
 * Each field counts as one bit, Instance 1 or Static 2, and is kept when the selection shares that
 * bit, so All (3) keeps both kinds.
 */
#include "platform/fields/HasFields.h"

namespace Platform {

std::vector<FieldInfo> FieldsOf(const HasFields& owner, FieldSelection selection) {
    FieldList list;
    owner.DescribeFields(list);
    std::vector<FieldInfo> out;
    const auto wanted = static_cast<uint8_t>(selection);
    for (const FieldInfo& f : list.Fields()) {
        const auto kind = static_cast<uint8_t>(f.IsStatic() ? FieldSelection::Static : FieldSelection::Instance);
        if (wanted & kind) out.push_back(f);
    }
    return out;
}

}  // namespace Platform
