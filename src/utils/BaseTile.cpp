/*
 * Places a tile in its grid and resolves its neighbours through a grid handle and index at each
 * query. Init comes before linking: it clears the links, and SetNeighbour reads the other tile's
 * owner and index.
 */
#include "utils/BaseTile.h"

#include "platform/scene/SceneObject.h"
#include "utils/GridOfTiles.h"

namespace Core {

void BaseTile::Init(GridOfTiles& gridOwner_, Platform::Vec3 posLocalCenter_, Platform::Vec2 size_, int idxInGrid_) {
    _gridOwner = &gridOwner_;
    _posLocalCenter = posLocalCenter_;
    _size = size_;
    idxInGrid = idxInGrid_;
    // Computed once, so a grid that moves later leaves this value behind until Init runs again.
    _posWorldCenter = gridOwner_.Tf().TransformPoint(posLocalCenter_);
    allTilesNeighbours = {};
}

BaseTile* BaseTile::Neighbour(EnumDirection dir_) const {
    const auto d = static_cast<size_t>(dir_);
    // Rejects None and, since a negative value wraps to a huge size_t, negatives too.
    if (d == 0 || d >= allTilesNeighbours.size()) return nullptr;
    const Link& link = allTilesNeighbours[d];
    GridOfTiles* grid = link.grid.Get();
    return grid ? grid->Tile(link.idx) : nullptr;
}

void BaseTile::SetNeighbour(EnumDirection dir_, BaseTile* tile) {
    const auto d = static_cast<size_t>(dir_);
    if (d == 0 || d >= allTilesNeighbours.size()) return;
    allTilesNeighbours[d] = tile ? Link{&tile->GridOwner(), tile->idxInGrid} : Link{};
}

std::string BaseTile::InfoShort() const {
    return std::to_string(idxInGrid) + "_" + (_gridOwner ? _gridOwner->Object().Name() : std::string());
}

}  // namespace Core
