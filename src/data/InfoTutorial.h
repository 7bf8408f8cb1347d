#pragma once
// Stand-in for the tutorial pop-up record: its kind and its saved done flag. The tutorials layer
// adds the illustration, texts and help priority.
#include <string>

#include "data/CustomKinds.h"

namespace Core {

class InfoTutorial {
public:
    EnumTutorialScreen Type = EnumTutorialScreen::None;
    bool isDone = false;

    std::string KeySaveIsDone() const { return "iTutoPopup_IsDone_" + EnumName(Type); }
    std::string ToString() const { return "[iTutorial] " + EnumName(Type); }
};

}  // namespace Core
