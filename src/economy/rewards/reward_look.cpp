/*
 * Sets a prop's icon and words its amount for the reward cells.
 */
#include "economy/rewards/reward_look.h"

#include "engine/ui/image.h"
#include "foundation/text/format.h"
#include "play/props/prop_icon.h"

namespace economy {

void ShowPropIcon(engine::Image& image, data::PropID id) { image.SetSprite(play::PropIcon(id)); }

// EnergyTime ignores `prefix` and stays in minutes: 90 reads "90m", where GetContents splits off
// the hours.
std::string CountText(data::PropID id, int count, std::string_view prefix) {
  return id == data::PropID::EnergyTime ? foundation::Format("{0}m", count)
                                        : foundation::Format("{0}{1}", prefix, count);
}

}  // namespace economy
