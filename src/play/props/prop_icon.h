#pragma once
#include "data/prop_id.h"
#include "engine/ui/sprite.h"

namespace play {

// Null, and logged, for a prop without a picture.
engine::SpritePtr PropIcon(data::PropID id);

}  // namespace play
