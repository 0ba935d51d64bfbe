/*
 * Runs one offer from opening to result. Init fills the texts and rewards from the gift's store
 * entry and opens the panel. A tap on buy only starts the purchase; the dialog then waits for the
 * success event, which ends in CloseDialog(true), while the close button ends in
 * CloseDialog(false). Whichever comes first decides the one result that the callback gets.
 */
#include "store/gifts/gift_revive_dialog.h"

#include "data/ports/analytics_port.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/text.h"
#include "shell/widgets/m_button.h"
#include "store/gifts/reward_item.h"
#include "store/purchase/iap_manager.h"

namespace store {

GiftReviveDialog::GiftReviveDialog(const Nodes& nodes) : BaseGiftDialog(nodes.panel), nodes_(nodes) {}

void GiftReviveDialog::OnCreated() {
  BaseGiftDialog::OnCreated();
  nodes_.closeButton->onClick.AddListener(this, &GiftReviveDialog::ClickCloseButton);
  nodes_.buyButton->onClick.AddListener(this, &GiftReviveDialog::ClickBuyButton);
  subscriber_.Subscribe<GiftManager::GiftPurchaseSuccessEvent>(this, &GiftReviveDialog::OnGiftPurchaseSuccess);
}

void GiftReviveDialog::OnDestroyed() {
  // Unsubscribing comes before the base teardown, so no purchase event reaches a dialog that is
  // being taken apart.
  subscriber_.Dispose();
  BaseGiftDialog::OnDestroyed();
}

void GiftReviveDialog::Init(bool /*isAutoPop*/, const GiftData& data, std::function<void(bool)> onCloseCallback) {
  giftData_ = data;
  onCloseCallback_ = std::move(onCloseCallback);
  const StoreInfo& entry = *data.Config;
  nodes_.titleTex->SetText(Title(entry));
  nodes_.priceTex->SetText(entry.Price);
  FillRewardItems(*nodes_.rewardParent, entry.Items(), entry.Id());
  _Open();
}

void GiftReviveDialog::ClickBuyButton(shell::MButton*) {
  if (closed_ || !giftData_.Config) return;
  // The buy is reported to analytics only when the purchase call returns true.
  if (IAPManager::Instance().BuyBehindWaiting(*giftData_.Config))
    engine::Service<data::AnalyticsPort>().Gift_Buy(giftData_.Config->ProductId());
}

void GiftReviveDialog::OnGiftPurchaseSuccess(const GiftManager::GiftPurchaseSuccessEvent& evt) {
  // Only its own entry: another revive gift bought elsewhere leaves this offer open.
  const StoreInfo& bought = evt.Config();
  if (giftData_.Config && bought.Id() == giftData_.Config->Id() && bought.gift &&
      bought.gift->Type == static_cast<int>(GiftType::Revive))
    CloseDialog(true);
}

void GiftReviveDialog::CloseDialog(bool isBought) {
  // Tests and sets the flag in one step: a close tap after the purchase event neither exits again
  // nor reports a second result.
  if (std::exchange(closed_, true)) return;
  CloseWithExit();
  // The lambda holds its own copy of the callback, so it does not depend on the dialog's member
  // once the exit has ended.
  if (auto callback = std::move(onCloseCallback_)) AfterExit([callback, isBought] { callback(isBought); });
}

}  // namespace store
