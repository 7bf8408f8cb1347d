#pragma once
// The quest banner as authored for the core screens: a panel under the top edge with the
// challenge text, a progress bar and its count, a round check box with its check mark, and the
// validation timeline that grows the check mark. Built hidden, just outside the top edge.
namespace Platform {
class SceneObject;
}  // namespace Platform

namespace Core {

class uiPopUpQuestTop;

// `canvasRoot` is the canvas object itself: the banner's slides are measured from its centre.
uiPopUpQuestTop& BuildQuestPopUpTop(Platform::SceneObject& canvasRoot);

}  // namespace Core
