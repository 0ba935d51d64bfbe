#pragma once
// The dialogs that sell props during a level, where both pause it and hide the banner, and before it.
#include <functional>

#include "data/prop_id.h"
#include "play/ports/ads_port.h"
#include "shell/ui/common_dialogs.h"

namespace play {

class PropOfferPort {
 public:
  struct BuyCallbacks {
    std::function<void()> adv;            // after a rewarded video
    std::function<void()> gold;           // after a purchase with gold
    bool inLevel = true;                  // pauses play and hides the banner while it shows
    std::function<void(bool tip)> close;  // after the close button; `tip`: gold was short
  };

  virtual ~PropOfferPort() = default;

  // By default the player is told that nothing is on sale.
  virtual void OpenBuyPropDialog(data::PropID /*prop*/, REWARD_PLACE /*adPlace*/, BuyCallbacks /*callbacks*/) {
    shell::ShowMsgTip("Language54");
  }
  // The cash offer that follows the use of a prop's last unit.
  virtual void OpenPropNotEnoughDialog(data::PropID /*prop*/) {}
};

}  // namespace play
