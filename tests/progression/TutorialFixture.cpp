/*
 * Builds the core scene the tutorial tests share and steps it by real time. StartUp registers the
 * illustration, fills the pop-up table and lets `tune` change it, then wires the panel to the
 * manager, and only after that runs the load. The destructor empties the resource store, which is
 * reached globally and would carry its entries into the next test.
 */
#include "progression/TutorialFixture.h"

#include <gtest/gtest.h>

#include "data/ResourceStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace Core::Testing {

TutorialFixture::~TutorialFixture() { ResourceStore::Current().Clear(); }

void TutorialFixture::StartUp(const std::function<void(std::vector<InfoTutorial>&)>& tune) {
    ResourceStore::Current().Add(kIllustrationPath, AssetType::Sprite, kIllustrationName);
    Build([&](RecordingGameManager& g, CoreData&) {
        std::vector<InfoTutorial>& table = g.data->allTutorialPopups;
        const int priorities[] = {3, 0, 1};
        // The None entry is already in the table, so each record lands at the index equal to its
        // kind.
        for (int i = 1; i <= 3; ++i) {
            InfoTutorial t;
            t.Type = Kind(i);
            t.textDesc = TypeOfText(static_cast<EnumTextType>(i));
            t.PriorityHelp = priorities[i - 1];
            table.push_back(t);
        }
        table[1].assetPopup.SetAsResource(
            kIllustrationPath, LoadedAsset{kIllustrationName, AssetType::Sprite, kIllustrationPath, {}}, AssetType::Sprite);
        if (tune) tune(table);
    });
    Platform::SceneObject& outside = Platform::SceneObject::Create("Pointer");
    outside.SetActive(false);
    pointer = outside;
    popup = BuildTutorialPopup(Platform::SceneObject::Create("Screens"), Tutos());
    LoadToEnd();
    ASSERT_FALSE(core->IsPaused);
}

void TutorialFixture::Run(float seconds) {
    // Real time: the test clock moves on whatever the game's time scale.
    for (float passed = 0; passed < seconds;) {
        engine.Step();
        // The loop ends with the first frame at or past `seconds`, so a run may last slightly
        // longer than asked.
        passed += Platform::Time::realFrameDelta();
    }
}

}  // namespace Core::Testing
