/*
 * Offers one cash pack for a prop and keeps the level paused meanwhile if asked. Show picks the
 * pack and fills the dialog, ClickFull starts the purchase, and the buy-success event, not the
 * click, ends it. A purchase, the close button, the end of the level and a prop without packs all
 * lead to CloseSelf, which restores the banner and the game according to the flags Show stored.
 */
#include "economy/props/prop_not_enough_dialog.h"

#include "data/ports/analytics_port.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "play/ports/ads_port.h"
#include "play/ports/gift_port.h"
#include "play/props/prop_icon.h"
#include "puzzle/model/game.h"
#include "shell/ports/buy_success.h"
#include "shell/ports/store_port.h"
#include "shell/ui/scene_mgr.h"

namespace economy {

using data::PropID;
using engine::Service;
using foundation::DispatcherMgr;

namespace {

// Goes out with both GamePause events, so the pause and its release carry the same source.
constexpr const char* kSource = "PropNotEnough";
constexpr float kBuyWaitSeconds = 30;

}  // namespace

// Props without a case of their own, Hint among them, get 8.
int SpecialPurchaseType(PropID prop) {
  switch (prop) {
    case PropID::Freeze:
      return 9;
    case PropID::Magic:
      return 10;
    case PropID::Refresh:
      return 11;
    default:
      return 8;
  }
}

void PropNotEnoughDialog::OnCreated() {
  DialogBase::OnCreated();
  if (parts_.fullBtn) parts_.fullBtn->onClick.AddListener(this, &PropNotEnoughDialog::ClickFull);
  if (parts_.closeBtn) parts_.closeBtn->onClick.AddListener(this, &PropNotEnoughDialog::ClickClose);
  // A level that ends under it (its last triple merged) closes it, with nothing bought.
  events_.Subscribe<puzzle::Game::GameEndResultEvent>(this, [this] { CloseSelf(false); });
}

void PropNotEnoughDialog::OnStarted() {
  DialogBase::OnStarted();
  // Heard until the dialog leaves the dispatcher when destroyed.
  shell::OnBuySuccessCallBack(this, [this] { OnBuySuccess(storeId_); });
}

void PropNotEnoughDialog::OnDestroyed() {
  // The buy-success listener captures a raw `this`, so it has to go before the object does.
  DispatcherMgr::OffAll(this);
  DialogBase::OnDestroyed();
}

void PropNotEnoughDialog::Show(PropID propId, bool isPause, bool isHideBanner) {
  propId_ = propId;
  isPauseGame_ = isPause;
  isHideBanner_ = isHideBanner;
  const auto packs = Service<shell::StorePort>().GetDirectPurchasesByPropID(propId);
  // Without a pack there is nothing to sell, and the dialog ends before it reaches _Open.
  if (packs.empty()) {
    CloseSelf(false);
    return;
  }
  // Only the first pack is offered; the price, the analytics event and the purchase all use this
  // id.
  storeId_ = packs.front().storeId;
  if (isHideBanner_) Service<play::AdsPort>().HideBanner();
  if (isPauseGame_) DispatcherMgr::Emit("GamePause", true, kSource);
  if (parts_.iconImg) parts_.iconImg->SetSprite(play::PropIcon(propId));
  if (parts_.numTex) parts_.numTex->SetText(foundation::Format("x{0}", packs.front().count));
  // The button sells: it shows the pack's price, as the shop does.
  if (parts_.priceText) parts_.priceText->SetText(Service<shell::StorePort>().GetPrice(storeId_));
  _Open();
}

void PropNotEnoughDialog::ClickFull(shell::MButton*) {
  if (closed_) return;
  shell::SceneMgr::OpenWaiting(kBuyWaitSeconds, 0);
  Service<data::AnalyticsPort>().Track("Items_Shop_Click").Add("Commodity_ID", storeId_).CommonAttr(true).Send(true);
  // When Buy returns false the waiting cover comes down here; otherwise that is left to
  // OnBuySuccess.
  if (!Service<shell::StorePort>().Buy(storeId_)) shell::SceneMgr::CloseWaiting();
}

void PropNotEnoughDialog::OnBuySuccess(int /*storeId*/) {
  // The store grants the items; the dialog goes at once, restoring what it changed.
  if (closed_) return;
  shell::SceneMgr::CloseWaiting();
  CloseSelf(true);
}

void PropNotEnoughDialog::ClickClose(shell::MButton*) {
  if (closed_) return;
  CloseSelf(false);
  // Only the player's own refusal may bring up a gift, not a purchase or a level that ended.
  Service<play::GiftPort>().TryAutoPopGift(play::GiftTriggerPosition::CloseGetPropDialog, nullptr);
}

void PropNotEnoughDialog::CloseSelf(bool isBuySuccess) {
  // The flag is set before anything else happens, so a level that ends just after a purchase can't
  // release the pause or report a result a second time.
  if (std::exchange(closed_, true)) return;
  if (isHideBanner_) Service<play::AdsPort>().ShowBanner();
  if (isPauseGame_) DispatcherMgr::Emit("GamePause", false, kSource);
  // The lambda holds its own copy of `cback` and doesn't reach through the dialog when it runs.
  _Close([callback = cback, isBuySuccess] {
    if (callback) callback(isBuySuccess);
  });
}

}  // namespace economy
