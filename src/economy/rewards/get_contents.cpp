/*
 * Overwrites both out-parameters with a prop's icon and amount: 3 reads "x3", while EnergyTime is
 * written as a duration.
 */
#include "economy/rewards/get_contents.h"

#include "data/records/bag.h"
#include "play/props/prop_icon.h"

namespace economy {

void GetContents(data::PropID propId, int va, engine::SpritePtr& sprite, std::string& text) {
  sprite = play::PropIcon(propId);
  text = propId == data::PropID::EnergyTime ? data::Bag::FormatEnergyUnlimitText(va) : "x" + std::to_string(va);
}

}  // namespace economy
