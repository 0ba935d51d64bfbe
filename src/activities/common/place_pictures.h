#pragma once
// The trophies of the boards' first three places: gold, silver and bronze.
#include "engine/ui/sprite.h"

namespace activities {

inline constexpr int kPlacePictures = 3;

// Null outside places 1 to 3.
engine::SpritePtr PlacePicture(int place);

}  // namespace activities
