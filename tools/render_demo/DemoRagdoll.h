#pragma once
// The demo's ragdoll: the humanoid figure dropped onto the lawn with a push, falling limp from the
// first frame, on a ground the physics server knows.
namespace Platform {

void BuildDemoRagdoll();

}  // namespace Platform
