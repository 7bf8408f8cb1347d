#include "frame/Options.h"

#include "platform/scene/SceneObject.h"

namespace Core {

void Options::Init() {
    BaseThing::Init();
    Object().KeepAcrossLoads();
    _instance = this;
    if (isRelease) ApplyReleaseValues();
}

void Options::ApplyReleaseValues() {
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
