#pragma once
// The game's figures made from code shapes: each is one mesh whose parts carry vertex colours, so
// that every copy of it, in every level, draws in one instanced call. Made once per process.
// Figures face +z and stand on y = 0.
#include <memory>

#include "platform/graphics/Mesh.h"

namespace Content {

class LookMeshes {
public:
    // Height of the mower's seat, where the driver sits.
    static constexpr float kSeatHeight = 0.35f;
    static constexpr float kSeatZ = -0.12f;

    // A box of side 1 centred on the origin: level pieces scale it to their size.
    static const std::shared_ptr<Platform::Mesh>& UnitBox();
    // A ride-on mower: its body is white, to be tinted per crew member; seat, wheels and wheel
    // are dark and keep their colour under the tint.
    static const std::shared_ptr<Platform::Mesh>& Mower();
    // The mower's driver, seated, its origin on the seat.
    static const std::shared_ptr<Platform::Mesh>& Driver();
    // The seller standing at the shop.
    static const std::shared_ptr<Platform::Mesh>& Seller();
    // The boat of the end of a level, its waterline at y = 0, bow towards +z.
    static const std::shared_ptr<Platform::Mesh>& Boat();
    // A wooden ladder from `bottom` to `top` (coordinates of the object it is drawn on), standing
    // a little proud of its top end so that it shows over the edge it leans on. Made anew per call.
    static std::shared_ptr<Platform::Mesh> Ladder(Platform::Vec3 bottom, Platform::Vec3 top);
};

}  // namespace Content
