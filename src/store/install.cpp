/*
 * Sets up the store and puts it behind the ports that other modules call. Store turns ids into
 * catalogue entries and passes the work on to the purchase and catalogue classes, while PigBank
 * hands a bought bank to the economy code. Install provides both ports, registers the screens,
 * attaches the tables and hooks the look-up services to the clearing and loading of the
 * configuration. The gift offers are installed from here as well.
 */
#include "store/install.h"

#include "data/config/config_manager.h"
#include "economy/pigbank/pig_bank_dialog.h"
#include "economy/rewards/reward.h"
#include "engine/services.h"
#include "shell/ports/store_port.h"
#include "store/billing/store_utility.h"
#include "store/catalogue/direct_purchase_ref.h"
#include "store/catalogue/store_ref.h"
#include "store/dialog/cost_item.h"
#include "store/gifts/gift_combination_dialog.h"
#include "store/gifts/install_gifts.h"
#include "store/ports/pig_bank_port.h"
#include "store/purchase/direct_purchase_manager.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "store/screens/gold_product_banner.h"
#include "store/screens/store_templates.h"

namespace store {
namespace {

using data::ConfigManager;
using data::DataInit;

// Callers deal in store ids and product ids, not in StoreInfo. An id that the catalogue does not
// know gives false, an empty string or nullopt, depending on the call.
class Store final : public shell::StorePort {
 public:
  // The packs the catalogue sells: store id and the count of the first pair of items.
  static std::vector<DirectPurchaseOffer> Offers(const std::vector<const DirectPurchase*>& rows) {
    std::vector<DirectPurchaseOffer> offers;
    for (const DirectPurchase* row : rows) {
      // A row whose store id is not in the catalogue is dropped, so the result can be shorter than
      // the rows.
      if (!StoresMgr::Catalogue()[row->StoreId]) continue;
      const auto items = economy::ParseRewards(row->Items);
      // Only the first reward gives the amount. When the items do not parse or are empty the
      // amount is 0, but the offer is still listed.
      offers.push_back({row->StoreId, items && !items->empty() ? items->front().Amount() : 0});
    }
    return offers;
  }

  void Init(std::function<void(bool success)> callback) override { StoresMgr::Instance().Init(std::move(callback)); }
  void QueryIncompletePurchase() override {
    // Without a bridge instance the call does nothing.
    if (StoreUtility* bridge = StoreUtility::Instance()) bridge->QueryIncompletePurchase();
  }
  bool IsInitialized() const override { return IAPManager::Instance().IsInitialized(); }
  void PopStoreDialog(bool isPause, bool isHideBanner) override {
    StoresMgr::Instance().PopStoreDialog(isPause, isHideBanner);
  }
  std::optional<int> FindStoreId(const std::string& productId) const override {
    if (const StoreInfo* info = StoresMgr::Catalogue()[productId]) return info->Id();
    return std::nullopt;
  }
  bool Buy(int storeId) override {
    const StoreInfo* info = StoresMgr::Catalogue()[storeId];
    // False covers both an unknown id and a purchase that the manager did not accept.
    return info && IAPManager::Instance().Buy(*info);
  }
  std::string GetPrice(int storeId) const override {
    const StoreInfo* info = StoresMgr::Catalogue()[storeId];
    return info ? info->Price : std::string();
  }
  std::vector<DirectPurchaseOffer> GetDirectPurchasesByType(int purchaseType) const override {
    return Offers(engine::Service<DirectPurchaseRef>().GetDirectPurchasesByType(static_cast<PurchaseType>(purchaseType)));
  }
  std::vector<DirectPurchaseOffer> GetDirectPurchasesByPropID(data::PropID prop) const override {
    return Offers(engine::Service<DirectPurchaseRef>().GetDirectPurchasesByPropID(static_cast<int>(prop)));
  }
  bool FillCostItem(engine::SceneObject& slot, data::PropID prop, int storeId, std::function<void()> close) override {
    const StoreInfo* info = StoresMgr::Catalogue()[storeId];
    // Checked before CostItem::In, so an unknown id leaves the slot untouched.
    if (!info) return false;
    CostItem::In(slot)->SetInfo(static_cast<int>(prop), info, std::move(close));
    return true;
  }
  bool FillGoldProductBanner(engine::SceneObject& slot) override {
    GoldProductBanner::In(slot)->UpdateInfo();
    return true;
  }
  void OnDealPurchase(DealPurchase handler) override {
    // Wraps the handler so that it gets the store id in place of the StoreInfo. The handler is
    // moved into the lambda, which then owns it.
    StoresMgr::Instance().AddDealPurchase(
        [handler = std::move(handler)](const StoreInfo& info, bool isUserBuy, const std::string& dillId) {
          handler(info.Id(), isUserBuy, dillId);
        });
  }
};

// A bought bank pays its gold with the order id and empties, inside the delivery's transaction.
class PigBank final : public PigBankPort {
 public:
  void SettleBoughtBank(const std::string& dillId) override { economy::SettlePigBankPurchase(dillId); }
};

}  // namespace

void Install() {
  // The services take ownership of both objects, and callers reach them only through the port
  // types.
  engine::Provide<shell::StorePort>(std::make_unique<Store>());
  engine::Provide<PigBankPort>(std::make_unique<PigBank>());
  RegisterStoreTemplates();
  RegisterGiftCombinationScreens();
  ConfigManager::Attach<StoresConfig, DirectPurchaseConfig, DirectPurchaseStallsConfig>();
  ConfigManager::OnClear([] {
    // Both look-ups are cleared together when the configuration is, and the two hooks below fill
    // them again from the loaded tables. The services are fetched inside the callbacks, so nothing
    // is looked up while Install runs.
    engine::Service<StoreRef>().Clear();
    engine::Service<DirectPurchaseRef>().Clear();
  });
  ConfigManager::OnDataInit(DataInit::StoreRef, [] { engine::Service<StoreRef>().Init(); });
  ConfigManager::OnDataInit(DataInit::DirectPurchaseRef, [] { engine::Service<DirectPurchaseRef>().Init(); });
  // Brings its own port, tables and load hooks, so nothing about gifts has to be attached here.
  InstallGifts();
  ConfigManager::OnDataInit(DataInit::DirectPurchaseManager, [] { DirectPurchaseManager::Instance().InitData(); });
}

}  // namespace store
