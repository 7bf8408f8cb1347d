#pragma once
// A level badge: the current and next level numbers and a progress fill, which can follow the
// Level and LevelProgress gamestats by itself.
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/BaseUIElement.h"

namespace Core {

class UIGroupLevel : public BaseUIElement {
public:
    // Authored.
    bool _isAutoChangedFromGamestat = true;
    bool _displayRealLevel = true;
    Platform::Ref<Platform::Image> imgToFillWithProgress;
    Platform::Ref<Platform::Text> txtLvlLeft;
    Platform::Ref<Platform::Text> txtLvlRight;

    // Subscribes to the gamestats when it follows them.
    void Init() override;
    void UpdateProgress(float newProgress);
    // Shows `newLvl`, or the core game's real level when it does not display the given value.
    void UpdateLevel(float newLvl);
    void OnProgressChanged(float oldProgress, float newProgress);
    void OnLevelChanged(float oldLvl, float newLvl);

    bool IsFollowingGamestats() const { return _progressListener != 0 || _levelListener != 0; }

protected:
    void OnDestroyed() override;

private:
    void Unsubscribe();
    int _progressListener = 0;
    int _levelListener = 0;
};

}  // namespace Core
