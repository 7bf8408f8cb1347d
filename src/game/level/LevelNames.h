#pragma once
// The layer, tag and object names a level is built with and that the game looks up.
#include <string_view>

namespace CustomGame::LevelNames {

inline constexpr std::string_view kLayerGround = "Ground";
inline constexpr std::string_view kLayerMask = "Mask";
inline constexpr std::string_view kLayerLevel = "Level";
inline constexpr std::string_view kTagMask = "Mask";
inline constexpr std::string_view kTagStairs = "Stairs";

// Children of a built level's root ("SellZone/SpawnPoint", "SellZone/Girl" below the sell zone).
inline constexpr std::string_view kSellZone = "SellZone";
inline constexpr std::string_view kSpawnPoint = "SpawnPoint";
inline constexpr std::string_view kGirl = "Girl";
inline constexpr std::string_view kSellerBody = "Body";  // below "Girl": her collider
inline constexpr std::string_view kBoatContainer = "BoatContainer";
inline constexpr std::string_view kFirstCharacterOverrideSpawn = "FirstCharacterOverrideSpawn";
inline constexpr std::string_view kGrassHolder = "GrassHolder";
inline constexpr std::string_view kLadders = "Ladders";
inline constexpr std::string_view kLadderTop = "Top";
inline constexpr std::string_view kLadderBottom = "Bottom";

}  // namespace CustomGame::LevelNames
