/*
 * Lays out a grid of owned tiles, converts between coordinates, indices and positions, and links
 * tiles with their neighbours. Setup fixes the dimensions and empties the slots, then Place
 * initialises and stores one tile per cell. SetNeighbours comes after that, since it uses this
 * grid's tiles without a null test, and neighbouring grids need their tiles by then to be linked.
 */
#include "utils/GridOfTiles.h"

#include <string>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/scene/Transform.h"
#include "utils/Direction.h"

namespace Core {

void GridOfTiles::Setup(int nbTilesX, int nbTilesY, Platform::Vec2 sizeTile) {
    _nbTilesX = nbTilesX;
    _nbTilesY = nbTilesY;
    _sizeTile = sizeTile;
    _nbTotalTiles = nbTilesX * nbTilesY;
    // Taken once here, so it does not follow later moves of the object, while GetPosWorldOfTile
    // reads the transform at each call.
    _posCenterWorld = Tf().Position();
    // The grid is centred on the local origin: 4 by 2 tiles of size 1 start at (-2, -1, 0).
    _posBotLeftLocal = {-_sizeTile.x * static_cast<float>(_nbTilesX) / 2, -_sizeTile.y * static_cast<float>(_nbTilesY) / 2, 0};
    allTiles.clear();
    // The slots hold null until Place fills them. The clamp keeps a negative product from turning
    // into a huge size.
    allTiles.resize(static_cast<size_t>(std::max(_nbTotalTiles, 0)));
}

void GridOfTiles::Place(std::unique_ptr<BaseTile> tile, int x, int y) {
    // Coordinates must lie inside the grid: the index falls back to 0 otherwise, and the tile
    // would take the first slot.
    const int idx = GetIdxInGridFromXY(x, y);
    tile->Init(*this, GetPosLocalOfTile(x, y), _sizeTile, idx);
    allTiles[static_cast<size_t>(idx)] = std::move(tile);
}

Platform::Vec3 GridOfTiles::GetPosLocalOfTile(int x_, int y_) const {
    // The half step gives the centre of the tile: with a corner at (-2, -1, 0) and size 1, tile
    // (0, 0) sits at (-1.5, -0.5, 0).
    return _posBotLeftLocal +
           Platform::Vec3{(static_cast<float>(x_) + 0.5f) * _sizeTile.x, (static_cast<float>(y_) + 0.5f) * _sizeTile.y, 0};
}

Platform::Vec3 GridOfTiles::GetPosWorldOfTile(int x_, int y_) const { return Tf().TransformPoint(GetPosLocalOfTile(x_, y_)); }

int GridOfTiles::GetIdxInGridFromXY(int x_, int y_) const {
    // Only the out-of-range paths build a text: the index is asked for in loops over tiles.
    constexpr std::string_view oor = "[GridOfTiles] GetIdxInGridFromXY OOR ";
    if (x_ < 0) {
        Platform::Log::Error(std::string(oor) + "x_: " + std::to_string(x_));
        return 0;
    }
    if (x_ >= _nbTilesX) {
        Platform::Log::Error(std::string(oor) + "x_: " + std::to_string(x_) + " but _nbTilesX: " + std::to_string(_nbTilesX));
        return 0;
    }
    if (y_ < 0) {
        Platform::Log::Error(std::string(oor) + "y_: " + std::to_string(y_));
        return 0;
    }
    if (y_ >= _nbTilesY) {
        Platform::Log::Error(std::string(oor) + "y_: " + std::to_string(y_) + " but _nbTilesY: " + std::to_string(_nbTilesY));
        return 0;
    }
    return x_ + y_ * _nbTilesX;
}

bool GridOfTiles::GetXYFromIdxInGrid(int idxInGrid_, int& x, int& y) const {
    // Floor division keeps negative indices out of row 0.
    y = _nbTilesX > 0 ? (idxInGrid_ >= 0 ? idxInGrid_ / _nbTilesX : -1) : 0;
    // In a grid 4 wide, index 6 gives y = 1 and x = 2. Index -3 gives y = -1 and x = 1, so it is
    // the row test that refuses it.
    x = idxInGrid_ - _nbTilesX * y;
    const char* reason = y < 0            ? " y < 0!"
                         : y >= _nbTilesY ? " y >= _nbTilesY!"
                         : x < 0          ? " x < 0!"
                         : x >= _nbTilesX ? " x >= _nbTilesX!"
                                          : nullptr;
    if (!reason) return true;
    Platform::Log::Error("[GridOfTiles] GetXYFromIdxInGrid OOR idxInGrid_: " + std::to_string(idxInGrid_) + reason);
    x = 0;
    y = 0;
    return false;
}

BaseTile* GridOfTiles::Tile(int idx) const {
    return idx >= 0 && idx < static_cast<int>(allTiles.size()) ? allTiles[static_cast<size_t>(idx)].get() : nullptr;
}

// The coordinates are tested before the index is formed: in a grid 4 wide, (-1, 1) would give
// index 3, a real tile of row 0.
BaseTile* GridOfTiles::TileAt(int x_, int y_) const { return Contains(x_, y_) ? Tile(x_ + y_ * _nbTilesX) : nullptr; }

void GridOfTiles::SetNeighbours(const std::vector<GridOfTiles*>& allNeighboursGridPerDir) {
    _allNeighboursGridPerDir.assign(allNeighboursGridPerDir.begin(), allNeighboursGridPerDir.end());
    for (int x = 0; x < _nbTilesX; ++x) {
        for (int y = 0; y < _nbTilesY; ++y) {
            BaseTile* tile = TileAt(x, y);
            for (EnumDirection d : Direction::AllDir8) {
                int nx = x, ny = y;
                Direction::SetGridIdxFromOriginAndDir(nx, ny, d, 0, 0);
                // ox and oy tell which border the step crossed, on each axis separately; both
                // non-zero means a corner, which leads to the diagonal grid.
                const int ox = nx < 0 ? -1 : (nx >= _nbTilesX ? 1 : 0);
                const int oy = ny < 0 ? -1 : (ny >= _nbTilesY ? 1 : 0);
                const EnumDirection g = Direction::GetDirFromOffset(ox, oy);
                const auto gi = static_cast<size_t>(g);
                GridOfTiles* target =
                    g == EnumDirection::None || gi >= allNeighboursGridPerDir.size() ? this : allNeighboursGridPerDir[gi];
                // A null entry means no grid on that side, so the link is left out; only an entry
                // beyond the array's end wraps round.
                if (!target) continue;
                // Crossing a border enters the target grid on its far side, by its own size.
                if (ox < 0) nx = target->_nbTilesX - 1;
                if (ox > 0) nx = 0;
                if (oy < 0) ny = target->_nbTilesY - 1;
                if (oy > 0) ny = 0;
                BaseTile* n = target->TileAt(nx, ny);
                if (!n) continue;  // a smaller neighbour has no tile beside this one
                tile->SetNeighbour(d, n);
                // Writing the reverse link here also updates tiles of the other grid, even if its
                // own SetNeighbours is not called.
                n->SetNeighbour(Direction::GetOpposite(d), tile);
            }
        }
    }
}

}  // namespace Core
