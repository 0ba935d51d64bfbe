/*
 * Runs the dialog of a single gift from opening to the answer its caller waits for. Init fills the
 * nodes and opens the dialog, OnFrame counts down and closes it at the end, and the buttons close
 * it before they hand over to a purchase. Gold and free gifts are reported as bought at once. A
 * cash purchase is settled later, so its callback moves to a DeliveryWatch, which lives
 * independently of the dialog and ends at a delivery, a failure or a timeout.
 */
#include "store/gifts/gift_dialog.h"

#include <memory>

#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_subscriber.h"
#include "foundation/time/time_manager.h"
#include "shell/ui/common_dialogs.h"
#include "shell/widgets/m_button.h"
#include "store/gifts/gift_countdown.h"
#include "store/gifts/gift_manager.h"
#include "store/gifts/gift_time.h"
#include "store/gifts/reward_item.h"
#include "store/purchase/iap_manager.h"

namespace store {
namespace {

data::AnalyticsPort& Log() { return engine::Service<data::AnalyticsPort>(); }

// One awaited delivery; it ends itself at the first answer.
class DeliveryWatch : public std::enable_shared_from_this<DeliveryWatch> {
 public:
  DeliveryWatch(int storeId, std::function<void(bool)> callback) : storeId_(storeId), callback_(std::move(callback)) {}

  // Needs an object already owned by a shared_ptr, as shared_from_this throws otherwise.
  void Start() {
    const std::weak_ptr<DeliveryWatch> weak = shared_from_this();
    const auto keep = shared_from_this();
    // This handler holds a strong reference, and the watch owns the subscriber that holds the
    // handler. The cycle is what keeps the watch alive after AwaitGiftDelivery returns; End breaks
    // it. The other two handlers hold weak references and so do not prolong its life.
    subscriber_.Subscribe<GiftManager::GiftPurchaseSuccessEvent>(
        [keep](const GiftManager::GiftPurchaseSuccessEvent& evt) {
          if (evt.Config().Id() == keep->storeId_) keep->End(true);
        });
    foundation::DispatcherMgr::On("BuyFailCallBack", this, [weak](const StoreInfo& info) {
      if (const auto self = weak.lock(); self && info.Id() == self->storeId_) self->End(false);
    });
    timer_ = foundation::TimeManager::Instance().SetupAlert(static_cast<float>(IAPManager::kAnswerWait), [weak] {
      if (const auto self = weak.lock()) self->End(false);
    });
  }

 private:
  void End(bool bought) {
    // Delivery, failure and timeout can each arrive; only the first is passed on.
    if (ended_) return;
    ended_ = true;
    const auto keep = shared_from_this();
    foundation::TimeManager::Instance().CancelAlert(timer_);
    foundation::DispatcherMgr::OffAll(this);
    auto callback = std::move(callback_);
    subscriber_.Dispose();  // drops the last reference but `keep`
    // Called last, when the timer and subscriptions are gone, so the callback may safely start
    // another awaited delivery.
    if (callback) callback(bought);
  }

  int storeId_;
  std::function<void(bool)> callback_;
  foundation::EventSubscriber subscriber_;
  int timer_ = 0;
  bool ended_ = false;
};

}  // namespace

void AwaitGiftDelivery(const StoreInfo& entry, std::function<void(bool)> callback) {
  std::make_shared<DeliveryWatch>(entry.Id(), std::move(callback))->Start();
}

GiftDialog::GiftDialog(const Nodes& nodes) : BaseGiftDialog(nodes.panel), nodes_(nodes) {}

bool GiftDialog::Create(bool isAutoPop, const GiftData& data, std::function<void(bool)> onCloseCallback) {
  return GiftManager::Instance().CreateDialog(isAutoPop, data, std::move(onCloseCallback));
}

void GiftDialog::OnCreated() {
  BaseGiftDialog::OnCreated();
  nodes_.closeButton->onClick.AddListener(this, &GiftDialog::ClickClose);
  nodes_.originalPriceBuyButton->onClick.AddListener(this, &GiftDialog::ClickOriginalPriceBuy);
  nodes_.goldCoinBuyButton->onClick.AddListener(this, &GiftDialog::ClickGoldCoinBuy);
  nodes_.freeBuyButton->onClick.AddListener(this, &GiftDialog::ClickFreeBuy);
}

void GiftDialog::Init(bool isAutoPop, const GiftData& data, std::function<void(bool)> onCloseCallback) {
  isDialogClosed_ = false;
  // The copy holds only a pointer to the catalogue entry, so `data.Config` must be set and the
  // entry must outlive the dialog.
  giftData_ = data;
  onCloseCallback_ = std::move(onCloseCallback);
  const StoreInfo& entry = *data.Config;
  nodes_.titleTex->SetText(Title(entry));
  FillRewardItems(*nodes_.rewardParent, entry.Items(), entry.Id());
  const bool cash = data.BuyType == GiftBuyType::OriginalPrice;
  nodes_.originalPriceRoot->SetActive(cash);
  nodes_.goldCoinBuyButton->Object().SetActive(data.BuyType == GiftBuyType::GoldCoin);
  nodes_.costGoldCoinTex->SetText(std::to_string(data.BuyCostGoldCoin));
  nodes_.freeBuyButton->Object().SetActive(data.BuyType == GiftBuyType::Free);
  if (cash) {
    nodes_.priceTex->SetText(entry.Price);
    if (nodes_.oldPriceTex) {
      // Switched both ways, so an entry without a discount also hides a price shown earlier.
      nodes_.oldPriceTex->Object().SetActive(entry.Discount() != 0);
      if (entry.Discount() != 0)
        nodes_.oldPriceTex->SetText(GiftManager::MoneyStrSale(entry.Price, static_cast<float>(entry.Discount())));
    }
  }
  nodes_.timerRoot->SetActive(data.IsShowContinueTime);
  if (data.IsShowContinueTime) {
    remainingTime_ = static_cast<double>(data.StartShowTimeInMainScene + data.ContinueTime - UtcNowSeconds());
    duration_ = 0;
    nodes_.timerTex->SetText(GiftCountdownText(remainingTime_));
  }
  _Open();
  // Only an automatic popup is logged as a show; the frame opening is logged for both kinds, with
  // the flag.
  if (isAutoPop) Log().Gift_Show(entry.ProductId());
  Log().HomeFrameOpen(entry.Name(), isAutoPop);
}

void GiftDialog::OnFrame() {
  if (!giftData_.IsShowContinueTime || isDialogClosed_) return;
  // Time is summed from frame deltas since Init, without reading the clock again. An offer that
  // runs out closes as not bought.
  if (duration_ > remainingTime_) {
    isDialogClosed_ = true;
    CloseDialog(false);
    return;
  }
  duration_ += engine::Engine::Current().Time().deltaTime;
  nodes_.timerTex->SetText(GiftCountdownText(remainingTime_ - duration_));
}

void GiftDialog::CloseDialog(bool isBought) {
  isDialogClosed_ = true;
  CloseWithExit();
  // The callback is moved out of the member and runs only after the exit, so that whatever it
  // opens does not overlap the closing dialog.
  if (auto callback = std::move(onCloseCallback_)) AfterExit([callback, isBought] { callback(isBought); });
}

void GiftDialog::ClickOriginalPriceBuy(shell::MButton*) {
  if (isDialogClosed_ || !giftData_.Config) return;
  // Refers to the catalogue entry and not to the dialog's copy, so it does not depend on the
  // dialog once that is closed.
  const StoreInfo& entry = *giftData_.Config;
  // The dialog goes at the press; its callback waits for the purchase's answer.
  auto callback = std::move(onCloseCallback_);
  CloseDialog(false);
  Log().Gift_Click(entry.ProductId());
  IAPManager::LogCommodityClick(entry);
  // A purchase that did not start will bring no answer, so the callback is told false here instead
  // of being left to a watch.
  if (!IAPManager::Instance().BuyBehindWaiting(entry)) {
    if (callback) AfterExit([callback] { callback(false); });
    return;
  }
  Log().Gift_Buy(entry.ProductId());
  if (callback) AwaitGiftDelivery(entry, std::move(callback));
}

void GiftDialog::ClickGoldCoinBuy(shell::MButton*) {
  if (isDialogClosed_) return;
  // The cost is passed as a negative change to test whether the balance can bear it. If not, the
  // dialog stays open after the hint.
  if (!data::DB::Bag().CanModify(data::PropID::Money, -giftData_.BuyCostGoldCoin)) {
    shell::ShowMsgTip("Language53");
    return;
  }
  // Copied before closing, so that the purchase does not read from a dialog on its way out.
  const GiftData data = giftData_;
  CloseDialog(true);
  GiftManager::Instance().GoldCoinPurchaseSuccess(data);
}

void GiftDialog::ClickFreeBuy(shell::MButton*) {
  if (isDialogClosed_) return;
  const GiftData data = giftData_;
  CloseDialog(true);
  GiftManager::Instance().FreePurchaseSuccess(data);
}

}  // namespace store
