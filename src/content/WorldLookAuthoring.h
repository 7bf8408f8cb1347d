#pragma once
// The light and surroundings of the lawn game's world: a sun from behind the player's shoulder,
// the ambient of a bright day, and the water the levels stand in (the boat sails in on it).
namespace Platform {
class SceneObject;
}

namespace Content {

// Under `parent`; also sets the engine's ambient light.
Platform::SceneObject& BuildWorldLook(Platform::SceneObject& parent);
// A see-through disc on the ground over the shop area (of `radius` around `shopArea`), so the
// player sees where the load is sold.
void MarkShopArea(Platform::SceneObject& shopArea, float radius);

}  // namespace Content
