#pragma once
// Finds the UI elements under a screen point. Root canvases are searched from the highest sorting
// order down; inside a canvas, later siblings and deeper children are on top. An element can be
// hit when it is an active raycast-target image or text whose point lies in its rectangle, inside
// every mask above it, with all groups above it blocking raycasts and interactable.
#include <vector>

#include "platform/math/Vec.h"

namespace Platform {

class Canvas;
class SceneObject;
class UiGraphic;

struct UiHit {
    SceneObject* object = nullptr;
    UiGraphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    explicit operator bool() const { return object != nullptr; }
};

class UiRaycaster {
public:
    // The topmost element under `screen` (pixels, origin bottom-left).
    static UiHit Raycast(Vec2 screen);
    // Every element under `screen`, topmost first.
    static std::vector<UiHit> RaycastAll(Vec2 screen);
};

}  // namespace Platform
