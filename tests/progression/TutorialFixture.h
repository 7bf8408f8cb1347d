#pragma once
// A core scene whose game registry holds four tutorial pop-ups (None, then kinds 1, 2, 3 with
// help priorities 3, 0, 1, each described by the standard text of its number), kind 1 with an
// illustration of the resources folder, and the authored pop-up panel wired to the manager.
#include <functional>
#include <vector>

#include "data/InfoTutorial.h"
#include "frame/support/CoreSceneFixture.h"
#include "progression/TutorialManager.h"
#include "ui/TutorialPopupAuthoring.h"

namespace Core::Testing {

class TutorialFixture : public CoreSceneFixture {
protected:
    static constexpr const char* kIllustrationPath = "tutorials/kind1";
    static constexpr const char* kIllustrationName = "coin";

    ~TutorialFixture() override;

    static EnumTutorialScreen Kind(int i) { return static_cast<EnumTutorialScreen>(i); }
    // Builds and loads the scene; `tune` may change the table before the start-up reads it.
    void StartUp(const std::function<void(std::vector<InfoTutorial>&)>& tune = {});
    TutorialManager& Tutos() { return *core->TutoManager; }
    InfoTutorial& Record(int i) { return game->data->allTutorialPopups.at(static_cast<size_t>(i)); }
    Platform::SceneObject& PopUpPanel() { return *popup.popUp; }
    // Steps the engine for `seconds` of frames.
    void Run(float seconds);

    TutorialPopup popup;
    // An object of the scene a pop-up may show instead of its backdrop; inactive until shown.
    Platform::Ref<Platform::SceneObject> pointer;
};

}  // namespace Core::Testing
