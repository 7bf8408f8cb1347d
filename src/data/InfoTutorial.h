#pragma once
// An authored tutorial pop-up: its illustration (loaded on demand), its localized description,
// an optional scene object shown instead of the dark backdrop, its place in the help sequence and
// its done flag, kept in the save store.
#include <string>

#include "data/AssetPathLink.h"
#include "data/CustomKinds.h"
#include "data/TypeOfText.h"
#include "platform/scene/Handle.h"

namespace Platform {
class SceneObject;
}  // namespace Platform

namespace Core {

class InfoTutorial {
public:
    EnumTutorialScreen Type = EnumTutorialScreen::None;
    AssetPathLink assetPopup;
    TypeOfText textDesc;
    bool isTextFullScreen = false;  // not supported: such a record is refused when shown
    Platform::Ref<Platform::SceneObject> objToShowOutsidePopup;
    int PriorityHelp = 0;  // above 0: part of the help sequence, lower values first
    bool isDone = false;

    std::string KeySaveIsDone() const { return "iTutoPopup_IsDone_" + EnumName(Type); }
    // The running game registry's record of that kind; none (and an error line) when the game has
    // no registry or its table has no such entry.
    static InfoTutorial* Get(EnumTutorialScreen tuto_);
    // Writes isDone through the running game's save store.
    void Save() const;
    // Help order: below 0 when this record comes first. A record of kind None comes after every
    // other; otherwise the lower help priority first.
    int CompareTo(const InfoTutorial& iTutoOther) const;
    std::string ToString() const { return "[iTutorial] " + EnumName(Type); }
};

}  // namespace Core
