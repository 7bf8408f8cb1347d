#pragma once
// The demo's scene: a lawn with a few crates, grass blades bending around a mower that drives in a
// circle, a dust puff, and a HUD panel with a title, a coin counter and a progress bar.
namespace Platform {

void BuildDemoScene();

}  // namespace Platform
