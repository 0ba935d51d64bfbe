#pragma once
// The purchase dialogs of props, as the play scene opens them.
#include "play/ports/prop_offer_port.h"

namespace economy {

class PropOffers final : public play::PropOfferPort {
 public:
  void OpenBuyPropDialog(data::PropID prop, play::REWARD_PLACE adPlace, BuyCallbacks callbacks) override;
  void OpenPropNotEnoughDialog(data::PropID prop) override;
};

}  // namespace economy
