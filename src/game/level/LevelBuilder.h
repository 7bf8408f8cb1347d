#pragma once
// Turns a level description into a template whose recipe builds the level's object tree: one
// static box collider per piece on its layer with its tag, a navigation link per ladder, and the
// plain marker objects the game looks up by name (see LevelNames.h):
//
//   <level name>
//     Ground/Ground 0…   Ramps/Ramp 0…   Masks/Mask 0…   Stairs/Stairs 0…   Walls/Wall 0…
//     Ladders/Ladder 0… (a NavLink from its bottom to its top; children "Top" and "Bottom")
//     SellZone (at the zone's centre) with SpawnPoint and Girl (the seller, with her collider Body)
//     FirstCharacterOverrideSpawn (when the level has one)
//     BoatContainer
//     GrassHolder
//
// Game components (the grass manager, the sell zone's, animators, the ladders' modules, the
// stairs' looks) are added by `decorate`, which runs at the end of the recipe with the tree in
// place: this library stays free of the game, so the level checker can build levels alone.
#include <functional>
#include <memory>
#include <string>

#include "game/level/LevelDescription.h"
#include "platform/scene/Template.h"

namespace Platform {
class SceneObject;
}

namespace CustomGame {

class LevelBuilder {
public:
    using Decorate = std::function<void(Platform::SceneObject& root, const LevelDescription&)>;

    static Platform::Template Build(LevelDescription level, Decorate decorate = {});

    // "Ground 3", "Ramp 0", "Mask 1", "Stairs 2", "Wall 5": the object of a piece.
    static std::string PieceName(const LevelPiece& piece);
    // "Ground", "Ramps", "Masks", "Stairs", "Walls": the parent of a kind's pieces.
    static std::string GroupName(PieceKind kind);
    // "Ladder 0", "Ladder 1"…: the object of the ladder at this index, below "Ladders".
    static std::string LadderName(size_t index);
};

}  // namespace CustomGame
