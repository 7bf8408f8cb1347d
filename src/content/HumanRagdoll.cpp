/*
 * Describes the figure as a table of parts and turns it into a template with one body for each
 * row. A row gives its capsule and joint in the figure's space; the template walks the rows in
 * order, converts the joint's point and axis into the part's own space and connects the part to
 * its parent's body. The puppet on the root collects the meshes, renderers and bodies in that same
 * order.
 */
#include "content/HumanRagdoll.h"

#include <memory>
#include <vector>

#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "presentation/HumanPuppet.h"

namespace Content {

using namespace Platform;

namespace {

constexpr Vec3 kUp{0, 1, 0}, kDown{0, -1, 0}, kLeft{-1, 0, 0}, kRight{1, 0, 0};
// A hinge turns right-handed about its axis: the left elbow about up, the right about down, and
// the knees about right.

Quat Lying() { return Quat::Euler(0, 0, 90); }

}  // namespace

// A parent must come before its children, because the template looks it up among the bodies built
// so far. Parents are row indexes (4 and 5 are the upper arms, 8 and 9 the thighs), so inserting
// or moving a row means renumbering them. Joints lie where capsules meet: the left upper arm is
// centred at -0.38 with length 0.30 and ends at -0.53, the elbow's x and the start of the forearm.
const std::array<HumanRagdoll::Part, HumanRagdoll::kBodies>& HumanRagdoll::Parts() {
    // Lying capsules run along x; the limbs leave gaps between them so that only joined parts touch.
    static const std::array<Part, kBodies> parts = {{
        {"Pelvis", {0, 1.00f, 0}, 0.14f, 0.36f, true, 6, -1, false, {}, {}, 0, 0, 0},
        {"Belly", {0, 1.20f, 0}, 0.13f, 0.32f, true, 5, 0, false, {0, 1.10f, 0}, kUp, 20, 20, 15},
        {"Chest", {0, 1.42f, 0}, 0.15f, 0.40f, true, 6, 1, false, {0, 1.31f, 0}, kUp, 20, 20, 15},
        {"Head", {0, 1.72f, 0}, 0.11f, 0.28f, false, 3, 2, false, {0, 1.58f, 0}, kUp, 40, 40, 45},
        {"UpperArmL", {-0.38f, 1.48f, 0}, 0.06f, 0.30f, true, 2.5f, 2, false, {-0.22f, 1.48f, 0}, kLeft, 80, 80, 45},
        {"UpperArmR", {0.38f, 1.48f, 0}, 0.06f, 0.30f, true, 2.5f, 2, false, {0.22f, 1.48f, 0}, kRight, 80, 80, 45},
        // Elbows bend forward (towards +z) only.
        {"ForearmL", {-0.68f, 1.48f, 0}, 0.05f, 0.30f, true, 2, 4, true, {-0.53f, 1.48f, 0}, kUp, 0, 140, 0},
        {"ForearmR", {0.68f, 1.48f, 0}, 0.05f, 0.30f, true, 2, 5, true, {0.53f, 1.48f, 0}, kDown, 0, 140, 0},
        // Hips swing forward and back (about the frame's y, the figure's right) twice as far as sideways.
        {"ThighL", {-0.10f, 0.68f, 0}, 0.07f, 0.40f, false, 4, 0, false, {-0.10f, 0.88f, 0}, kDown, 30, 60, 20},
        {"ThighR", {0.10f, 0.68f, 0}, 0.07f, 0.40f, false, 4, 0, false, {0.10f, 0.88f, 0}, kDown, 30, 60, 20},
        // Knees bend backward (the shin towards -z) only.
        {"ShinL", {-0.10f, 0.25f, 0}, 0.06f, 0.44f, false, 3, 8, true, {-0.10f, 0.47f, 0}, kRight, 0, 130, 0},
        {"ShinR", {0.10f, 0.25f, 0}, 0.06f, 0.44f, false, 3, 9, true, {0.10f, 0.47f, 0}, kRight, 0, 130, 0},
    }};
    return parts;
}

Template HumanRagdoll::Template() {
    return Platform::Template(kName, [](SceneObject& root) {
        static const std::shared_ptr<Material> skin = Material::Create(Material::kLit, {0.95f, 0.72f, 0.55f, 1}, "RagdollSkin");
        static const std::shared_ptr<Material> cloth = Material::Create(Material::kLit, {0.2f, 0.45f, 0.85f, 1}, "RagdollCloth");
        auto& puppet = root.AddComponent<Core::HumanPuppet>();
        std::vector<Rigidbody*> bodies;
        for (const Part& p : Parts()) {
            SceneObject& o = SceneObject::Create(std::string(p.name), &root.Tf());
            // A capsule's long axis is its local y; the quarter turn about z lays it along x.
            const Quat rotation = p.lying ? Lying() : Quat::Identity();
            o.Tf().SetLocalPosition(p.center);
            o.Tf().SetLocalRotation(rotation);
            o.AddComponent<CapsuleCollider>(p.radius, p.height);
            auto& body = o.AddComponent<Rigidbody>();
            body.SetMass(p.mass);
            // Damped, so that the figure settles instead of wobbling.
            body.SetDrag(0.05f);
            body.SetAngularDrag(0.85f);
            body.SetKinematic(true);
            auto mesh = MeshShapes::Capsule(p.radius, p.height, 12, 4);
            // The material follows from the part's name, so renaming a part can change whether it
            // shows skin or cloth.
            const bool bare = p.name == "Head" || p.name.starts_with("Forearm");
            auto& renderer = o.AddComponent<MeshRenderer>(mesh, bare ? skin : cloth);
            // One entry for each part in each list, so the same index means the same part
            // throughout.
            puppet.meshFilters.push_back(mesh);
            puppet.meshRenderers.emplace_back(&renderer);
            puppet.rigidbodies.emplace_back(&body);
            puppet.ragdollRigibodies.emplace_back(&body);
            bodies.push_back(&body);
            // The pelvis is the root of the tree and gets no joint. It must be added to bodies
            // before this point, or the indexes of its children would be off by one.
            if (p.parent < 0) continue;
            Joint& joint = p.hinge ? static_cast<Joint&>(o.AddComponent<HingeJoint>()) : o.AddComponent<ConeTwistJoint>();
            joint.connectedBody = bodies[static_cast<size_t>(p.parent)];
            // From the figure's space to the part's own: subtract the centre, then undo the
            // rotation. For the left forearm, -0.53 less -0.68 gives 0.15 along x, which the
            // inverse turn makes -0.15 along y, the end of its 0.30 long capsule.
            joint.anchor = rotation.Inverse() * (p.joint - p.center);
            joint.axis = rotation.Inverse() * p.axis;
            if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
                // A hinge uses the two swings as its range and ignores twist. An elbow's 0 to 140
                // lets it fold but not bend back past straight.
                hinge->minAngle = p.swing1;
                hinge->maxAngle = p.swing2;
            } else {
                auto& cone = static_cast<ConeTwistJoint&>(joint);
                cone.swing1 = p.swing1;
                cone.swing2 = p.swing2;
                cone.twist = p.twist;
            }
        }
    });
}

}  // namespace Content
