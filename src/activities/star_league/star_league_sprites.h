#pragma once
// The league's atlas: "StarMedal{0}" per big rank and "StarLeagueGift{0}_{1}" per big rank and board place.
#include <string>

#include "engine/ui/sprite.h"

namespace activities {

inline constexpr const char* kStarLeagueAtlas = "Sprites/StarActivity/";
inline constexpr int kStarLeagueBigRanks = 5;
inline constexpr int kStarLeagueGiftPlaces = 10;

// Null for a name outside the atlas.
engine::SpritePtr StarLeagueSprite(const std::string& name);
// Makes the atlas load as engine::Sprite resources under kStarLeagueAtlas.
void RegisterStarLeagueSprites();

}  // namespace activities
