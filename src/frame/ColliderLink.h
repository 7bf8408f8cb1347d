#pragma once
// Put on an object with a collider, it forwards every trigger and collision contact of that
// collider to the game-specific manager, which decides what the contact means.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Core {

class ColliderLink : public Platform::Component {
public:
    // The scene thing this collider belongs to; the game's contact handlers act on it.
    Platform::Ref<Platform::Component> Owner;
    // The collider it serves; authoring reference, not read by the framework.
    Platform::Ref<Platform::Collider> colliderLinked;

    void OnTriggerEnter2D(Platform::Collider2D& other) override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerStay(Platform::Collider& other) override;
    void OnCollisionEnter(const Platform::Collision& collision) override;

    std::string ToString() const;
};

}  // namespace Core
