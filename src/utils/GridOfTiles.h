#pragma once
// A rectangular grid of tiles centred on its object and lying in its local x-y plane. Tiles
// know their eight neighbours, across the borders into the neighbouring grids too.
//
// Tile index order: x + y * _nbTilesX, for square and oblong grids alike.
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "utils/BaseTile.h"
#include "utils/EnumDirection.h"

namespace Core {

class GridOfTiles : public Platform::Component {
public:
    // Creates every tile as a new T (createTiles_ is not read: the tiles are always created).
    template <class T>
    void Init(int nbTilesX, int nbTilesY, Platform::Vec2 sizeTile, bool createTiles_ = true) {
        static_assert(std::is_base_of_v<BaseTile, T>, "tiles derive from BaseTile");
        (void)createTiles_;
        Setup(nbTilesX, nbTilesY, sizeTile);
        for (int x = 0; x < _nbTilesX; ++x)
            for (int y = 0; y < _nbTilesY; ++y) Place(std::make_unique<T>(), x, y);
    }

    // Entry d holds the grid lying in direction d, or none. Links every tile to its eight
    // neighbours, both ways; a side with no entry in the array wraps onto this grid itself.
    void SetNeighbours(const std::vector<GridOfTiles*>& allNeighboursGridPerDir);

    Platform::Vec3 GetPosWorldOfTile(int x_, int y_) const;
    Platform::Vec3 GetPosLocalOfTile(int x_, int y_) const;
    // Index 0, with an error line, outside the grid.
    int GetIdxInGridFromXY(int x_, int y_) const;
    // False, with an error line and (0, 0), for an index outside the grid.
    bool GetXYFromIdxInGrid(int idxInGrid_, int& x, int& y) const;

    BaseTile* Tile(int idx) const;
    BaseTile* TileAt(int x_, int y_) const;
    int NbTilesX() const { return _nbTilesX; }
    int NbTilesY() const { return _nbTilesY; }
    int NbTotalTiles() const { return _nbTotalTiles; }
    Platform::Vec2 SizeTile() const { return _sizeTile; }
    Platform::Vec3 PosBotLeftLocal() const { return _posBotLeftLocal; }
    Platform::Vec3 PosCenterWorld() const { return _posCenterWorld; }

    std::vector<std::unique_ptr<BaseTile>> allTiles;

private:
    void Setup(int nbTilesX, int nbTilesY, Platform::Vec2 sizeTile);
    void Place(std::unique_ptr<BaseTile> tile, int x, int y);
    bool Contains(int x, int y) const { return x >= 0 && x < _nbTilesX && y >= 0 && y < _nbTilesY; }

    int _nbTilesX = 0, _nbTilesY = 0;
    int _nbTotalTiles = 0;
    Platform::Vec2 _sizeTile{};
    Platform::Vec3 _posBotLeftLocal{};
    Platform::Vec3 _posCenterWorld{};
    std::vector<Platform::Ref<GridOfTiles>> _allNeighboursGridPerDir;
};

}  // namespace Core
