#pragma once
// One cell of a GridOfTiles. Games derive their own tile class (constructible without
// arguments) and give it to GridOfTiles::Init.
#include <array>
#include <string>

#include "platform/math/Vec.h"
#include "platform/scene/Handle.h"
#include "utils/EnumDirection.h"

namespace Core {

class GridOfTiles;

class BaseTile {
public:
    virtual ~BaseTile() = default;

    virtual void Init(GridOfTiles& gridOwner_, Platform::Vec3 posLocalCenter_, Platform::Vec2 size_, int idxInGrid_);

    // The tile in direction `dir_`, possibly of a neighbouring grid; none at an open border, or
    // once the grid holding it is gone.
    BaseTile* Neighbour(EnumDirection dir_) const;
    void SetNeighbour(EnumDirection dir_, BaseTile* tile);

    GridOfTiles& GridOwner() const { return *_gridOwner; }
    Platform::Vec3 PosLocalCenter() const { return _posLocalCenter; }
    Platform::Vec3 PosWorldCenter() const { return _posWorldCenter; }
    Platform::Vec2 Size() const { return _size; }

    // idxInGrid + "_" + the owner object's name.
    std::string InfoShort() const;
    std::string ToString() const { return "[BaseTile] " + InfoShort(); }

    int idxInGrid = 0;

private:
    // A neighbour is held by its grid and index, so a destroyed grid leaves no dangling tile.
    struct Link {
        Platform::Ref<GridOfTiles> grid;
        int idx = -1;
    };
    std::array<Link, 9> allTilesNeighbours{};  // by direction value, entry 0 unused
    GridOfTiles* _gridOwner = nullptr;         // the grid owns its tiles
    Platform::Vec3 _posLocalCenter{};
    Platform::Vec3 _posWorldCenter{};
    Platform::Vec2 _size{};
};

}  // namespace Core
