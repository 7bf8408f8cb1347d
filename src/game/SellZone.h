#pragma once
// Marker inside each level: the seller character the coins fly from, and the crew's spawn point,
// where the shop area is placed.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class Animator;
class SceneObject;
}  // namespace Platform

namespace CustomGame {

class SellZone : public Platform::Component {
public:
    Platform::Ref<Platform::Animator> GirlAnimator;
    Platform::Ref<Platform::SceneObject> spawnPoint;
};

}  // namespace CustomGame
