#pragma once
// The tutorial pop-up panel: a canvas of its own over the core screens with a dark backdrop, a
// window holding the illustration, the description, a counter badge and the close button, the
// show and hide timelines and the sound played when it shows; every part is wired into the
// tutorial manager.
#include "platform/scene/Handle.h"

namespace Platform {
class SceneObject;
}  // namespace Platform

namespace Core {

class TutorialManager;

struct TutorialPopup {
    Platform::Ref<Platform::SceneObject> root;   // the canvas, always active
    Platform::Ref<Platform::SceneObject> popUp;  // shown by the show timeline, put away by the hide one
};

TutorialPopup BuildTutorialPopup(Platform::SceneObject& parent, TutorialManager& tutos);

// What the close button does: when a pop-up is up, plays the hide timeline, tells the manager the
// pop-up is hidden (the game resumes) and releases the pop-up's illustration once it has faded.
void CloseTutorialPopup(TutorialManager& tutos);

}  // namespace Core
