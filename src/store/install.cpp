#include "store/install.h"

#include "data/config/config_manager.h"
#include "engine/services.h"
#include "shell/ports/store_port.h"
#include "store/billing/store_utility.h"
#include "store/catalogue/direct_purchase_ref.h"
#include "store/catalogue/store_ref.h"
#include "store/dialog/cost_item.h"
#include "store/purchase/direct_purchase_manager.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"

namespace store {
namespace {

using data::ConfigManager;
using data::DataInit;

class Store final : public shell::StorePort {
 public:
  void Init(std::function<void(bool success)> callback) override { StoresMgr::Instance().Init(std::move(callback)); }
  void QueryIncompletePurchase() override {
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
    return info && IAPManager::Instance().Buy(*info);
  }
  std::string GetPrice(int storeId) const override {
    const StoreInfo* info = StoresMgr::Catalogue()[storeId];
    return info ? info->Price : std::string();
  }
  void FillCostItem(engine::SceneObject& slot, int prop, int storeId, std::function<void()> close) override {
    CostItem::In(slot)->SetInfo(prop, StoresMgr::Catalogue()[storeId], std::move(close));
  }
  void OnDealPurchase(DealPurchase handler) override {
    StoresMgr::Instance().AddDealPurchase(
        [handler = std::move(handler)](const StoreInfo& info, bool isUserBuy, const std::string& dillId) {
          handler(info.Id(), isUserBuy, dillId);
        });
  }
};

}  // namespace

void Install() {
  engine::Provide<shell::StorePort>(std::make_unique<Store>());
  ConfigManager::Attach<StoresConfig, DirectPurchaseConfig, DirectPurchaseStallsConfig>();
  ConfigManager::OnClear([] {
    engine::Service<StoreRef>().Clear();
    engine::Service<DirectPurchaseRef>().Clear();
  });
  ConfigManager::OnDataInit(DataInit::StoreRef, [] { engine::Service<StoreRef>().Init(); });
  ConfigManager::OnDataInit(DataInit::DirectPurchaseRef, [] { engine::Service<DirectPurchaseRef>().Init(); });
  ConfigManager::OnDataInit(DataInit::DirectPurchaseManager, [] { DirectPurchaseManager::Instance().InitData(); });
}

}  // namespace store
