#pragma once
// The framework's build-level switch board: release flag, save version, debug switches and a few
// defaults. It survives scene loads and is read through CoreGameManager::GameOptions().
#include "platform/app/SystemLanguage.h"
#include "presentation/BaseThing.h"

namespace Core {

class Options : public BaseThing {
public:
    static Options* Instance() { return _instance; }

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

    // Keeps the object across scene loads, becomes Instance, and in a release build forces the
    // switches a release must not have.
    void Init() override;

protected:
    void OnDestroyed() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    void ApplyReleaseValues();
    static inline Options* _instance = nullptr;
};

}  // namespace Core
