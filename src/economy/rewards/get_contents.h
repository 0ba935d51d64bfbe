#pragma once
// The icon and the amount text of a prop, as the reward cells and offers show them.
#include <string>

#include "data/prop_id.h"
#include "engine/ui/sprite.h"

namespace economy {

// `sprite` is "Sprites/Icon/prop<id>"; `text` is the unlimited-energy duration of `va` minutes for EnergyTime
// ("1h 30m"), else "x<va>".
void GetContents(data::PropID propId, int va, engine::SpritePtr& sprite, std::string& text);

}  // namespace economy
