#pragma once
// A flight of stairs shown with its normal material, or with a phantom one while it is locked. The
// lock only changes the look: the crosshair climbs anything tagged "Stairs" either way.
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class Material;
class Renderer;
}  // namespace Platform

namespace CustomGame {

class Ai;

class stairs : public Platform::Component {
public:
    bool isLocked = false;
    Platform::Ref<Platform::Renderer> stairRenderer;
    std::shared_ptr<Platform::Material> phantomMat;
    std::shared_ptr<Platform::Material> normalMat;
    float radiusDetection = 1;

    // The first of the crew's workers strictly nearer than radiusDetection to the stairs, or none.
    Ai* isSomeoneNearTrigger() const;

    // The see-through look of locked stairs drawn with `normal`.
    static std::shared_ptr<Platform::Material> MakePhantom(const Platform::Material& normal);
    // Wires the stairs to the renderer that draws them; the detection radius covers the renderer.
    void SetLook(Platform::Renderer& renderer, std::shared_ptr<Platform::Material> normal,
                 std::shared_ptr<Platform::Material> phantom);

protected:
    void OnFrame() override;
};

}  // namespace CustomGame
