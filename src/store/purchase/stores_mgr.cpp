/*
 * Connects the catalogue, the billing side and the player's record. Init hangs its callbacks on
 * IAPManager and starts it; once the products are known, their prices go into the catalogue and
 * waiting reports are sent. Each purchase answer reaches BuyCallBack, which grants the order in
 * one transaction through the subscribers, then sends its report and emits the messages that
 * screens listen for. IAPManager asks IsSaved afterwards, and that answer decides whether the
 * order is closed with the store.
 */
#include "store/purchase/stores_mgr.h"

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/player_manager.h"
#include "data/ports/analytics_port.h"
#include "data/records/bag.h"
#include "data/records/gift_stalls.h"
#include "data/records/track.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "economy/energy/energy_manager.h"
#include "economy/rewards/reward.h"
#include "economy/rewards/rewards_dialog.h"
#include "engine/engine.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/text/parse.h"
#include "foundation/text/strings.h"
#include "foundation/time/date_time.h"
#include "foundation/time/time_utils.h"
#include "play/flow/game_manager.h"
#include "play/ports/ads_port.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "puzzle/difficulty/hard_difficulty_manager.h"
#include "puzzle/tables/level_data_const.h"
#include "shell/ports/home_screen_port.h"
#include "shell/ports/store_port.h"
#include "shell/ui/scene_mgr.h"
#include "store/billing/store_utility.h"
#include "store/catalogue/store_ref.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/purchase_report.h"
#include "store/screens/store_dialog.h"

namespace store {
namespace {

using foundation::DispatcherMgr;
data::AnalyticsPort& Analytics() { return engine::Service<data::AnalyticsPort>(); }

}  // namespace

StoresMgr& StoresMgr::Instance() { return engine::Service<StoresMgr>(); }
StoreRef& StoresMgr::Catalogue() { return engine::Service<StoreRef>(); }

bool StoresMgr::AdFree() const { return data::DB::User().AdFree(); }
void StoresMgr::SetAdFree(bool value) { data::DB::User().SetAdFree(value); }
bool StoresMgr::PayingUsers() const { return data::DB::User().IsPayingUsers(); }
void StoresMgr::SetPayingUsers(bool value) { data::DB::User().SetIsPayingUsers(value); }

bool StoresMgr::IsDelivered(const std::string& transactionID) {
  // An empty id never counts as delivered, so orders without an id are not mistaken for one
  // another.
  return !transactionID.empty() && data::DB::GiftStalls().DeliveredTransactionIds().Contains(transactionID);
}

void StoresMgr::Init(std::function<void(bool)> callback) {
  IAPManager& iap = IAPManager::Instance();
  // The callbacks are set before iap.Init, because the store's answers arrive through them.
  iap.initCallback = [this](bool isSuc, const std::vector<std::string>& ids, const std::string& error) {
    InitCallBack(isSuc, ids, error);
  };
  iap.buyCall = [this](bool isSuc, const std::string& productID, const std::string& transactionID,
                       const std::string& err,
                       bool isUserBuy) { BuyCallBack(isSuc, productID, transactionID, err, isUserBuy); };
  initCallback_ = std::move(callback);
  // IAPManager starts only once in a run, so after a reload no new product query comes and this
  // branch does the work of InitCallBack from the remembered prices.
  if (iap.IsInitialized()) {
    // A reload rebuilt the catalogue with its "$" prices: the store's prices go back in.
    for (const auto& [productId, price] : knownPrices_)
      if (StoreInfo* info = Catalogue()[productId]) info->Price = price;
    if (initCallback_) initCallback_(true);
    foundation::EventDispatcher::DispatchEvent<shell::IAPInitFinishedEvent>(nullptr);
    return;
  }
  std::vector<ProductInfo> infos;
  for (const auto& info : Catalogue().DictionaryStoreInfos())
    infos.push_back({info->ProductId(), static_cast<ProductType>(info->stores.ProductType)});
  iap.Init(std::move(infos));
}

void StoresMgr::InitCallBack(bool isSuc, const std::vector<std::string>& productIDs, const std::string& error) {
  if (!isSuc) {
    engine::Log::Error("IAP 初始化错误: " + error);
    return;
  }
  // Rebuilt with each answer, so that a later reload restores the latest prices and no product
  // appears twice.
  knownPrices_.clear();
  if (const StoreUtility* bridge = StoreUtility::Instance())
    for (const std::string& id : productIDs) {
      StoreInfo* info = Catalogue()[id];
      const Product* product = bridge->GetProduct(id);
      // A product without a price text keeps the price the catalogue gave it and is not
      // remembered.
      if (!info || !product || product->Price.empty()) continue;
      info->Price = product->Price;
      knownPrices_.emplace_back(id, product->Price);
    }
  // The prices are written before the callback and the event, so whoever redraws on them reads the
  // store's prices.
  if (initCallback_) initCallback_(true);
  foundation::EventDispatcher::DispatchEvent<shell::IAPInitFinishedEvent>(nullptr);
  // Reports that a kill kept from going out after their delivery: the products' prices are known now.
  SendPurchaseReports();
}

void StoresMgr::CloseWaiting() {
  // Only the waiting screen of the purchase in flight: an order found at start-up leaves others open.
  IAPManager& iap = IAPManager::Instance();
  shell::WaitingDialog* mine = iap.InFlightWaiting();
  if (mine && mine == shell::SceneMgr::CurrentWaiting()) shell::SceneMgr::CloseWaiting();
}

// Takes each answer of the store: success, failure or cancel, for the purchase in flight or for an
// order from an earlier run. An empty product id means a cancel or failure, and only then is the
// entry taken from the purchase in flight.
void StoresMgr::BuyCallBack(bool isSuc, const std::string& productID, const std::string& transactionID,
                            const std::string& err, bool isUserBuy) {
  IAPManager& iap = IAPManager::Instance();
  // The order matters: the entry is read and the waiting screen closed before EndInFlight, which
  // clears both the id and the screen's handle. The pointer stays usable afterwards because it
  // comes from the catalogue, not from the in-flight state.
  const StoreInfo* inFlight = iap.InFlight();
  CloseWaiting();
  StoreInfo* storeInfo = productID.empty() ? nullptr : Catalogue()[productID];
  if (!storeInfo) {
    if (productID.empty())
      engine::Log::Error("IAP PRODUCTID: is null, err: " + err);
    else
      engine::Log::Error("IAP PRODUCTID:" + productID + " no find");
    if (productID.empty() && inFlight) {
      // A cancel or failure of the purchase in flight: its screen hears of it.
      iap.EndInFlight();
      DispatcherMgr::Emit("BuyFailCallBack", *inFlight);
      DispatcherMgr::Emit("BuySuccess", false, *inFlight);
    }
    return;
  }
  // Both pointers come from the same catalogue, so equal pointers mean the same entry. An answer
  // for another product leaves the purchase in flight waiting.
  if (inFlight == storeInfo) iap.EndInFlight();
  if (isSuc) {
    // The store may hand over an order again, for example when the app closed between the delivery
    // and the consume. The return also skips the messages, so screens do not celebrate twice.
    if (IsDelivered(transactionID)) {
      engine::Log::Warning("IAP order " + transactionID + " of " + productID +
                           " was delivered before; nothing granted");
      return;
    }
    bool saved = false;
    {
      // The grant, its bookkeeping, the order's id and its report reach the disk together or not at all.
      auto together = data::StorageMgr::Together();
      if (!transactionID.empty()) data::DB::GiftStalls().DeliveredTransactionIds().Add(transactionID);
      data::User& user = data::DB::User();
      // Only the first delivered purchase passes here, so the level of the first payment is
      // written once and later ones leave it alone.
      if (!PayingUsers()) {
        SetPayingUsers(true);
        user.SetFirstConsumeLv(data::PlayerManager::Instance().MaxPassedLevel());
      }
      if (data::DB::GiftStalls().IsRecordStoreIndex(storeInfo->Id()))
        user.SetTotalConsume(user.TotalConsume() + storeInfo->stores.UsDollor);
      // Deal runs the subscribers inside the transaction, so what RewardItems puts into the bag is
      // saved together with the order's id. A restored order yields no report.
      if (const auto report = Deal(*storeInfo, transactionID, isUserBuy))
        data::DB::GiftStalls().UnreportedOrders().Add(report->ToText());
      Relieve(*storeInfo);
      saved = together.Commit();
    }
    if (saved) {
      // Called only after the commit, so no revenue is reported for a delivery that a restart
      // could undo.
      SendPurchaseReports();
    } else {
      // The grant still stands in memory and the id counts as delivered, so the same order grants
      // nothing more in this run. The entry here makes IsSaved hold back the consume.
      unsaved_.insert(transactionID);
      engine::Log::Error("IAP order " + transactionID + " of " + productID +
                         " cannot be saved; it stays with the store and is delivered again at the next start");
    }
    DispatcherMgr::Emit("BuySuccessCallBack", *storeInfo);
    puzzle::HardDifficultyManager::Instance().SetPurchase(storeInfo->stores.UsDollor);
  } else {
    engine::Log::Error("IAP buy error: " + err);
    DispatcherMgr::Emit("BuyFailCallBack", *storeInfo);
  }
  DispatcherMgr::Emit("BuySuccess", isSuc, *storeInfo);
}

bool StoresMgr::IsSaved(const std::string& transactionID) const {
  // An order outside unsaved_ is saved as soon as it is delivered. One inside it counts as saved
  // once the store is no longer behind, so the set never needs clearing.
  return IsDelivered(transactionID) &&
         !(unsaved_.contains(transactionID) && engine::Engine::Current().Store().Behind());
}

// Makes the game easier after a purchase, in the player's saved values and in a level being
// played.
void StoresMgr::Relieve(const StoreInfo& /*storeInfo*/) {
  data::User& user = data::DB::User();
  if (const auto* levelConst = data::ConfigManager::GetConfig<puzzle::LevelDataConst>()) {
    const int level = user.GetCurrentLevel();
    if (level >= levelConst->PayingUsersEasyLevelMinLevel) {
      user.SetPayingUserDifficultyReduce(user.PayingUserDifficultyReduce() + levelConst->PayingUsersDifficultyReduce);
      // With a PayingUsersEasyLevelCount of 5, a purchase at level 50 makes 51 to 55 easy. Another
      // at level 52, while IsInPayingEasyLevel holds, keeps the start at 51 and moves the end to
      // 57.
      if (!play::GameManager::IsInPayingEasyLevel()) user.SetPayingUserEasyLevelStart(level + 1);
      user.SetPayingUserEasyLevelEnd(level + levelConst->PayingUsersEasyLevelCount);
    }
  }
  if (const play::GameManager* game = play::GameManager::InstanceOrNull(); game && game->Playing())
    puzzle::DynamicDifficultyManager::Instance().ChangeDifficultyInLevelWithType(
        puzzle::DynamicDifficultyManager::ChangeDifficultyType::Cash, game->CurrentStage() == 0);
}

std::optional<PurchaseReport> StoresMgr::Deal(const StoreInfo& storeInfo, const std::string& dillID,
                                              bool isUserBuy) {
  // The loop runs over a copy, so a handler may subscribe another without invalidating the
  // iteration; the new one is first called with the next order.
  for (const DealPurchase& handler : std::vector<DealPurchase>(onDealPurchase_)) handler(storeInfo, isUserBuy, dillID);
  // Restored orders get their grant from the handlers but do not count as a new purchase in the
  // player's totals.
  if (!isUserBuy) return std::nullopt;
  data::Track& track = data::DB::Track();
  track.SetBuyNum(track.BuyNum() + 1);
  const foundation::DateTime today = foundation::DateTime::Today();
  // Both sides are whole dates, so the difference counts calendar days: a purchase on the 3rd and
  // the next on the 10th give 7, two on one day give 0. The first purchase has no earlier date and
  // also gives 0. The old date must be read before SetBuyInterval replaces it.
  const foundation::DateTime last =
      track.BuyInterval().empty() ? today : foundation::TimeUtils::ParseFull(track.BuyInterval(), true).Date();
  const int repeatTime = (today - last).Days();
  track.SetBuyInterval(foundation::TimeUtils::ToStringFull(today));
  track.SetPayTotalMoney(track.PayTotalMoney() + storeInfo.stores.UsDollor);
  return PurchaseReport{dillID, storeInfo.ProductId(), track.BuyNum(), repeatTime};
}

// "1:100|2:5" gives (1, 100) and (2, 5), in the order of the text. In "1:100|2" the second part
// has no count, so it is logged and the first still comes through. An empty text gives no pairs
// and no log entry.
std::vector<std::pair<int, int>> ParseItems(const std::string& text, int storeId) {
  std::vector<std::pair<int, int>> rows;
  if (text.empty()) return rows;
  for (const std::string& pair : foundation::Split(text, '|')) {
    const std::vector<std::string> parts = foundation::Split(pair, ':');
    const std::optional<int> id = parts.size() == 2 ? foundation::TryParseInt(parts[0]) : std::nullopt;
    const std::optional<int> count = parts.size() == 2 ? foundation::TryParseInt(parts[1]) : std::nullopt;
    if (!id || !count) {
      engine::Log::Error("Stores " + std::to_string(storeId) + ": Items pair \"" + pair + "\" does not parse; skipped");
      continue;
    }
    rows.emplace_back(*id, *count);
  }
  return rows;
}

// Stores the items first and shows them afterwards, so the grant does not depend on the dialog
// being opened or closed.
void StoresMgr::RewardItems(const StoreInfo& storeInfo, const std::string& dillId, std::function<void()> rewardAction) {
  economy::Rewards rows;
  std::vector<int> before;
  bool hasAdFree = false;
  for (const auto& [id, count] : ParseItems(storeInfo.Items(), storeInfo.Id())) {
    const auto prop = static_cast<data::PropID>(id);
    // Stays 0 for ad-free and energy time, which have no bag count. Each item still adds one row
    // and one earlier count, because both lists are read by the same index.
    int held = 0;
    if (prop == data::PropID::AdFree) {
      hasAdFree = true;
    } else if (prop == data::PropID::EnergyTime) {
      // Saved now; the counters move at the dialog's Claim, with the rest.
      economy::EnergyManager::Instance().AddEnergyUnlimitedTime(static_cast<int64_t>(count) * 60, false);
    } else {
      held = data::DB::Bag().Modify(prop, count, "Stores", false, dillId);
    }
    rows.push_back({prop, count});
    before.push_back(held);
  }
  // Runs once the rewards have been shown: from the dialog's callback, or directly below when no
  // dialog could be opened.
  auto done = [this, rewardAction = std::move(rewardAction)](bool) {
    if (rewardAction) rewardAction();
    OpenLoginBox();
    // A pop-up that was bought (a gift at home) has gone before its rewards showed: the home queue waits for
    // this dialog instead.
    DispatcherMgr::Emit("Popup_Closed");
  };
  // The dialog's Receive moves the counters on from the counts held before.
  if (auto* dialog = shell::SceneMgr::AddTopNode<economy::RewardsDialog>(economy::RewardsDialog::kPath)) {
    dialog->cback = std::move(done);
    dialog->showView(economy::RewardType::None, before, rows, play::REWARD_PLACE::None, hasAdFree, "", "", false);
  } else {
    // Without the dialog nobody presses Receive, so the counters are moved here. Ad-free has no
    // counter and is skipped.
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].propId == data::PropID::EnergyTime)
        economy::EnergyManager::AnnounceUnlimitedTime();
      else if (rows[i].propId != data::PropID::AdFree)
        data::DB::Bag().ModifyShow(rows[i].propId, before[i], rows[i].value);
    done(false);
  }
  engine::Log::Warning("Has Ad Free !!! ");
  // The event goes out only when the player changes to ad-free, so a second item of this kind does
  // not report it again.
  if (hasAdFree && !AdFree()) {
    SetAdFree(true);
    engine::Log::Warning("Has Ad Free and Get Ad Free!!!");
    Analytics().FB_Adjust_NoAds();
  }
}

// Opens the store over a running game and undoes the pause and the hidden banner when it closes.
// Each flag governs both its step and the matching undo, so nothing is resumed or shown that this
// call did not stop or hide.
void StoresMgr::PopStoreDialog(bool isPause, bool isHideBanner) {
  if (isPause) DispatcherMgr::Emit("GamePause", true, "Store");
  if (isHideBanner) engine::Service<play::AdsPort>().HideBanner();
  engine::Service<shell::HomeScreenPort>().OpenStoreDialog("NoGold", "Result", false);
  // Captures by value, because it runs when the dialog closes, long after this method has
  // returned.
  auto undo = [isPause, isHideBanner] {
    if (isHideBanner) engine::Service<play::AdsPort>().ShowBanner();
    if (isPause) DispatcherMgr::Emit("GamePause", false, "Store");
  };
  StoreDialog* dialog = StoreDialog::LivePopup();
  // Without the pop-up the opener shows a tip, which closes at once.
  if (!dialog) return undo();
  // The dialog's own close callback is moved into the new one and runs first; simply replacing it
  // would lose what the opener had set.
  dialog->func_callback_close = [before = std::move(dialog->func_callback_close), undo] {
    if (before) before();
    undo();
  };
}

}  // namespace store
