/*
 * Overwrites the switches listed here whatever they held; isRelease is not checked, so the caller
 * decides when this applies.
 */
#include "utils/OptionValues.h"

namespace Core {

void OptionValues::ApplyReleaseValues() {
    isUseSaveManager = true;
    isUseFixedSeed = false;
    isShowGADebug = false;
    isShowPoolsDebug = false;
    isVideoTrailerON = false;
    layerColTriggerInfos = -1;
    isShowEditorDebug = false;
    isForceLang = false;
    isPlayEffect = true;
}

}  // namespace Core
