#pragma once
// The statistics menu: a "best" section and an "all times" section, one line per gamestat that
// asks to be listed there, built once by Init and refreshed each time the menu is shown.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "ui/UIGamestat.h"

namespace Core {

class MenuStats : public Platform::Component {
public:
    // Authored.
    float baseHeight = 300;  // the list's height without lines
    Platform::Template prefabUIGamestatOneInfo;
    Platform::Ref<Platform::LayoutGroup> container;
    Platform::Ref<Platform::SceneObject> tsfmTxtBest;
    Platform::Ref<Platform::SceneObject> tsfmSpacing1;
    Platform::Ref<Platform::SceneObject> tsfmHorizSeparator;
    Platform::Ref<Platform::SceneObject> tsfmSpacing2;
    Platform::Ref<Platform::SceneObject> tsfmTxtAllTimes;
    Platform::Ref<Platform::Text> txtTitle;
    Platform::Ref<Platform::Text> txtBest;
    Platform::Ref<Platform::Text> txtAllTimes;

    std::vector<Platform::Ref<UIGamestat>> allUIGameStatBest;
    std::vector<Platform::Ref<UIGamestat>> allUIGameStatTotal;

    static constexpr float kLineHeight = 50;

    // Builds the lines; a second call appends a second set.
    void Init();
    // Builds the lines first when Init was never called, so that a button needs only Show.
    void Show();
    void Hide();
    bool IsShown() const { return Object().IsActiveSelf(); }
    bool IsBuilt() const { return _isBuilt; }

private:
    bool _isBuilt = false;
};

}  // namespace Core
