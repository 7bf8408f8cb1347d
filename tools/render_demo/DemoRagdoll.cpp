#include "DemoRagdoll.h"

#include "content/HumanRagdoll.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "presentation/HumanPuppet.h"

namespace Platform {

void BuildDemoRagdoll() {
    // The lawn's plane, as a solid slab under it.
    SceneObject& ground = SceneObject::Create("GroundSlab");
    ground.Tf().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>(Vec3{16, 1, 16});
    // Inside the mower's circle, facing the camera, feet half a metre up.
    SceneObject& figure = Instantiate(Content::HumanRagdoll::Template(), {-0.3f, 0.5f, 0.6f}, Quat::Euler(0, 180, 0));
    auto& puppet = *figure.Get<Core::HumanPuppet>();
    puppet.EnableRagdoll();
    puppet.addForceToRagdoll({0.6f, 0.2f, 0.3f}, 2.5f);
}

}  // namespace Platform
