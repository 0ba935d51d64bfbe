/*
 * Opens the two prop purchase dialogs as top nodes; when a node can't be added, the request is
 * dropped without calling anything back.
 */
#include "economy/props/prop_offers.h"

#include "economy/props/buy_prop_dialog.h"
#include "economy/props/prop_not_enough_dialog.h"
#include "shell/ui/scene_mgr.h"

namespace economy {

void PropOffers::OpenBuyPropDialog(data::PropID prop, play::REWARD_PLACE adPlace, BuyCallbacks callbacks) {
  auto* dialog = shell::SceneMgr::AddTopNode<BuyPropDialog>(BuyPropDialog::kPath);
  if (!dialog) return;
  // The callbacks are moved in before Show, so they are in place for whatever Show does.
  dialog->func_callback_adv = std::move(callbacks.adv);
  dialog->func_callback_gold = std::move(callbacks.gold);
  dialog->func_callback_close = std::move(callbacks.close);
  dialog->Show(prop, adPlace, callbacks.inLevel, callbacks.inLevel);
}

// Pauses the level and hides the banner; no `cback` is set here.
void PropOffers::OpenPropNotEnoughDialog(data::PropID prop) {
  if (auto* dialog = shell::SceneMgr::AddTopNode<PropNotEnoughDialog>(PropNotEnoughDialog::kPath))
    dialog->Show(prop, true, true);
}

}  // namespace economy
