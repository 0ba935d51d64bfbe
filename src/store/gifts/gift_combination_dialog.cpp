/*
 * Fills and runs the pop-up that offers a main gift beside its associated gifts, and the home
 * button that reopens it. Both turn a gift's start and length into seconds left once, in Init, and
 * then count down by frame time without reading the clock again. In the dialog, the closed_ flag
 * lets a single press or close take effect per Init. The button keeps the ids it shows rather than
 * the gift itself, and asks GiftCombinationManager again when a gift pops, when one of its own is
 * bought or when it is tapped.
 */
#include "store/gifts/gift_combination_dialog.h"

#include "data/ports/analytics_port.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "screens/home/live_instance.h"
#include "shell/widgets/m_button.h"
#include "store/catalogue/store_ref.h"
#include "store/gifts/gift_combination_manager.h"
#include "store/gifts/gift_countdown.h"
#include "store/gifts/gift_manager.h"
#include "store/gifts/gift_time.h"
#include "store/gifts/reward_item.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"

namespace store {

// --- Dialog.

void GiftCombinationDialog::OnCreated() {
  BaseGiftDialog::OnCreated();
  if (nodes_.closeButton) nodes_.closeButton->onClick.AddListener(this, &GiftCombinationDialog::ClickCloseButton);
  // The lambda copies Index, and ClickBuyButton uses it as a position in giftsItem, so each slot's
  // Index must equal its place in that vector.
  for (const GiftItem& item : nodes_.giftsItem)
    if (item.BuyButton)
      item.BuyButton->onClick.AddListener(
          this, [this, index = item.Index] { ClickBuyButton(nullptr, index); });
}

// Slot 0 takes the main offer and slot i + 1 the associated gift i. data.Config must not be null,
// since it is dereferenced without a test. Clearing closed_ here makes the buttons work again if
// the same dialog is filled a second time.
void GiftCombinationDialog::Init(bool isAutoPop, const GiftData& data, std::function<void(bool)> onCloseCallback) {
  onCloseCallback_ = std::move(onCloseCallback);
  closed_ = false;
  // Every slot starts hidden and SetGiftItem shows the ones it binds, so a slot left without an
  // offer stays out of sight.
  for (GiftItem& item : nodes_.giftsItem)
    if (item.Root) item.Root->SetActive(false);
  const StoreInfo& entry = *data.Config;
  if (nodes_.titleTex) nodes_.titleTex->SetText(Title(entry));
  if (!nodes_.giftsItem.empty()) SetGiftItem(nodes_.giftsItem[0], entry);
  const Gift& gift = data.GiftRow();
  GiftManager& gifts = GiftManager::Instance();
  for (std::size_t i = 0; i < gift.AssociatedGiftIds.size(); ++i) {
    const int id = gift.AssociatedGiftIds[i];
    const Gift* row = gifts.GetGiftConfig(id);
    const StoreInfo* associated = row ? gifts.GetStoreInfo(row->StoreId) : nullptr;
    // A gift that cannot be bound keeps its place empty instead of moving later ones forward. With
    // three slots, associated gifts 0 and 1 go to slots 1 and 2, while a third would need slot 3
    // and is logged and skipped.
    if (i + 1 >= nodes_.giftsItem.size() || !associated) {
      engine::Log::Error(foundation::Format(
          "Gift {0}: associated gift {1} {2}; left out of the dialog", gift.Id, id,
          i + 1 >= nodes_.giftsItem.size() ? "has no offer slot in " + gift.PopTemplate
                                           : std::string(row ? "has no store entry" : "has no gift row")));
      continue;
    }
    SetGiftItem(nodes_.giftsItem[i + 1], *associated);
  }
  duration_ = 0;
  // Start 1000, length 3600 and now 1600 leave 3000 seconds. The result is negative for a gift
  // already over, so the text is clamped at zero.
  remainingTime_ = static_cast<double>(data.StartShowTimeInMainScene + data.ContinueTime - UtcNowSeconds());
  if (nodes_.timeTex) nodes_.timeTex->SetText(GiftCountdownText(std::max(remainingTime_, 0.0)));
  _Open();
  auto& log = engine::Service<data::AnalyticsPort>();
  // Gift_Show is logged for automatic pops alone; HomeFrameOpen is logged for both kinds and told
  // which it was.
  if (isAutoPop) log.Gift_Show(entry.ProductId());
  log.HomeFrameOpen(entry.Name(), isAutoPop);
}

void GiftCombinationDialog::SetGiftItem(GiftItem& giftItem, const StoreInfo& storeInfo) {
  giftItem.Config = &storeInfo;
  giftItem.StoreId = storeInfo.Id();
  if (giftItem.Root) giftItem.Root->SetActive(true);
  if (giftItem.PriceTex) giftItem.PriceTex->SetText(storeInfo.Price);
  // A slot without rows or a reward parent still gets its price and its store id, so it can be
  // bought.
  if (giftItem.Count <= 0 || !giftItem.RewardParent) return;
  const auto rewards = ParseItems(storeInfo.Items(), storeInfo.Id());
  const int total = static_cast<int>(rewards.size());
  std::size_t a = 0;
  auto& resources = engine::Service<engine::Resources>();
  for (int r = 0; r < giftItem.Count; ++r) {
    // Spreads the rewards over Count rows of one or two cells, single rows first. Four rewards in
    // three rows give 2 * 3 - 4 = 2 single rows and one double. Six give three doubles; with seven
    // the number is negative, all rows are double and the last reward is not shown.
    const bool single = r < 2 * giftItem.Count - total;
    // Stops before a row that the remaining rewards cannot fill. The check counts one cell for a
    // single row and two for a double, so the templates must hold exactly that many.
    if (single ? a >= rewards.size() : a + 1 >= rewards.size()) break;
    engine::SceneObject* copy = resources.Instantiate(single ? kItemTemplate : kDoubleItemTemplate, giftItem.RewardParent);
    auto* row = copy ? copy->GetComponent<GiftCombinationItem>() : nullptr;
    if (!row) break;
    copy->SetActive(true);
    for (RewardItem* cell : row->Items()) {
      cell->Init(rewards[a].first, rewards[a].second);
      ++a;
    }
  }
}

void GiftCombinationDialog::ClickBuyButton(shell::MButton*, int index) {
  if (closed_ || index < 0 || index >= static_cast<int>(nodes_.giftsItem.size())) return;
  // By id: a configuration reload may have rebuilt the catalogue since the dialog opened.
  const int storeId = nodes_.giftsItem[index].StoreId;
  // An id of 0 marks a slot that was never bound.
  const StoreInfo* entry = storeId ? StoresMgr::Catalogue()[storeId] : nullptr;
  // Closing comes before the purchase starts, so closed_ already blocks a second press, and the
  // callback hears "bought" whatever the purchase's outcome.
  CloseDialog(true);
  if (!entry) return;
  if (IAPManager::Instance().BuyBehindWaiting(*entry))
    engine::Service<data::AnalyticsPort>().Gift_Buy(entry->ProductId());
}

// The exchange makes later calls return at once, so the callback is handed over a single time. It
// is moved out of the member and passed to AfterExit, not called here.
void GiftCombinationDialog::CloseDialog(bool isBought) {
  if (std::exchange(closed_, true)) return;
  CloseWithExit();
  if (auto callback = std::move(onCloseCallback_)) AfterExit([callback, isBought] { callback(isBought); });
}

void GiftCombinationDialog::OnFrame() {
  // The frame that passes the end still writes zero, and later frames stop here. Running out of
  // time does not close the dialog.
  if (duration_ > remainingTime_) return;
  duration_ += Owner().Time().deltaTime;
  if (nodes_.timeTex) nodes_.timeTex->SetText(GiftCountdownText(std::max(remainingTime_ - duration_, 0.0)));
}

// --- Home button.

GiftCombinationButton* GiftCombinationButton::Current() { return screens::LiveInstance<GiftCombinationButton>::Get(); }

void GiftCombinationButton::OnCreated() {
  screens::LiveInstance<GiftCombinationButton>::Set(this);
  if (entranceButton_) entranceButton_->onClick.AddListener(this, &GiftCombinationButton::OnClickEntranceButton);
  // An automatic pop stamps a new start time, so the button reloads its gift and countdown.
  subscriber_.Subscribe<GiftCombinationManager::GiftAutoPopEvent>(this, [this] { Init(); });
  subscriber_.Subscribe<GiftManager::GiftPurchaseSuccessEvent>(
      this, [this](const GiftManager::GiftPurchaseSuccessEvent& evt) { OnGiftPurchaseSuccess(evt.Config()); });
  if (root_) root_->SetActive(false);
}

void GiftCombinationButton::OnDestroyed() {
  subscriber_.Dispose();
  screens::LiveInstance<GiftCombinationButton>::Clear(this);
}

bool GiftCombinationButton::Shown() const { return root_ && root_->ActiveSelf(); }

void GiftCombinationButton::Init() {
  const std::optional<GiftData> data = GiftCombinationManager::Instance().GetGiftsInMainScene();
  // Cleared before the early return, so the list is empty whenever there is no gift to show.
  shownGiftIds_.clear();
  if (root_) root_->SetActive(data.has_value());
  if (!data) return;
  const Gift& gift = data->GiftRow();
  shownType_ = gift.Type;
  // The main gift's id goes first; OnGiftPurchaseSuccess relies on that for loop gifts.
  shownGiftIds_.push_back(gift.Id);
  shownGiftIds_.insert(shownGiftIds_.end(), gift.AssociatedGiftIds.begin(), gift.AssociatedGiftIds.end());
  duration_ = 0;
  remainingTime_ = static_cast<double>(data->StartShowTimeInMainScene + data->ContinueTime - UtcNowSeconds());
  if (timerTex_) timerTex_->SetText(GiftCountdownText(std::max(remainingTime_, 0.0)));
}

void GiftCombinationButton::OnClickEntranceButton(shell::MButton*) {
  // The current gift, read now: nothing is kept that a configuration reload could leave behind.
  GiftCombinationManager& manager = GiftCombinationManager::Instance();
  // Passing false opens the dialog without adding to the pop counts or sending the event. If the
  // gift has ended meanwhile, PopGift gets no data and nothing opens.
  manager.PopGift(false, manager.GetGiftsInMainScene(), nullptr);
}

void GiftCombinationButton::OnGiftPurchaseSuccess(const StoreInfo& config) {
  // The ids outlive the countdown, because OnFrame only hides the root, so visibility is tested as
  // well.
  if (!config.gift || shownGiftIds_.empty() || !Shown()) return;
  const Gift& bought = *config.gift;
  // A combination counts as bought through its main gift or any associated one, a loop gift only
  // through its main id. This matches the rule in RemoveGift.
  const bool mine = bought.Type == static_cast<int>(GiftType::Combination)
                        ? shownType_ == bought.Type &&
                              std::find(shownGiftIds_.begin(), shownGiftIds_.end(), bought.Id) != shownGiftIds_.end()
                        : bought.Type == static_cast<int>(GiftType::DailyCombinationLoop) &&
                              shownGiftIds_.front() == bought.Id;
  if (mine) Init();
}

void GiftCombinationButton::OnFrame() {
  if (!Shown()) return;
  // Hides the button on the first frame after the counted time has passed the end; from then on
  // Shown() ends the method early.
  if (duration_ > remainingTime_) {
    root_->SetActive(false);
    return;
  }
  duration_ += Owner().Time().deltaTime;
  if (timerTex_) timerTex_->SetText(GiftCountdownText(std::max(remainingTime_ - duration_, 0.0)));
}

}  // namespace store
