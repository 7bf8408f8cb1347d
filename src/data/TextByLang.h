#pragma once
// One language's text of a localized record.
#include <string>

#include "platform/app/SystemLanguage.h"

namespace Core {

struct TextByLang {
    Platform::SystemLanguage Language = Platform::SystemLanguage::English;
    std::string textLocalised;
};

}  // namespace Core
