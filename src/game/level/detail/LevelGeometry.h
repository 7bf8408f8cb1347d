#pragma once
// The pieces of a level description as boxes in space, for the checks a level file must pass
// before it is built (a spawn point on walkable ground, a grid that gives grass). The game itself
// asks the physics server.
#include <functional>
#include <optional>
#include <vector>

#include "game/level/LevelDescription.h"
#include "platform/math/Bounds.h"
#include "platform/math/Quat.h"

namespace CustomGame::LevelDetail {

struct PieceBox {
    const LevelPiece* piece;
    Platform::Vec3 center;
    Platform::Vec3 axes[3];
    Platform::Vec3 half;
    Platform::Bounds bounds;
};

struct SurfaceHit {
    const LevelPiece* piece;
    Platform::Vec3 point;
    Platform::Vec3 normal;
};

class LevelGeometry {
public:
    explicit LevelGeometry(const LevelDescription& level);

    static PieceBox BoxOf(const LevelPiece& piece);
    // The first piece accepted by `filter` met by a ray straight down from `origin` within `length`;
    // as with the physics server, a piece the ray starts inside is not met.
    std::optional<SurfaceHit> FirstBelow(Platform::Vec3 origin, float length,
                                         const std::function<bool(const LevelPiece&)>& filter) const;
    // A piece whose box holds `p`.
    const LevelPiece* Inside(Platform::Vec3 p) const;
    const std::vector<PieceBox>& Boxes() const { return _boxes; }

private:
    std::vector<PieceBox> _boxes;
};

}  // namespace CustomGame::LevelDetail
