/*
 * Renders a quest description as one line of enum names.
 */
#include "progression/InfoQuest.h"

namespace Core {

std::string InfoQuest::ToString() const {
    return "[InfoQuest] " + EnumName(Type) + " template: " + EnumName(template_) + " text: " + EnumName(text);
}

}  // namespace Core
