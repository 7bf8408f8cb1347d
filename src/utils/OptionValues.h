#pragma once
// The framework's build-level switches as plain values: release flag, save version, debug
// switches and a few defaults. The options scene object carries them; every folder of the
// framework reads them through the core game, so none of them needs the object itself.
#include "platform/app/SystemLanguage.h"

namespace Core {

struct OptionValues {
    bool isRelease = false;
    int SaveVersion = 0;
    bool isUseSaveManager = false;
    bool isUseQuests = true;
    bool isUseFixedSeed = false;
    int seed = 30;
    bool isShowGADebug = false;
    bool isShowPoolsDebug = false;
    bool isVideoTrailerON = false;
    int layerColTriggerInfos = -1;
    bool isShowEditorDebug = false;
    bool isForceLang = true;
    Platform::SystemLanguage languageForced = Platform::SystemLanguage::French;
    bool isPlayEffect = true;
    int CriticalFpsLimit = 0;

    // The values published by the options object of the running scene, if any.
    static const OptionValues* Published() { return _published; }
    static void Publish(const OptionValues* values) { _published = values; }

protected:
    // The switches a release build must not have.
    void ApplyReleaseValues();

private:
    static inline const OptionValues* _published = nullptr;
};

}  // namespace Core
