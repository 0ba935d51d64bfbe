/*
 * Subscribes to the deliveries of StoresMgr and turns each delivered direct purchase into its
 * grant, either through the port of the pass or the bank or through the item list.
 */
#include "store/purchase/direct_purchase_manager.h"

#include "engine/services.h"
#include "store/ports/battle_pass_port.h"
#include "store/ports/pig_bank_port.h"
#include "store/purchase/stores_mgr.h"

namespace store {

void DirectPurchaseManager::InitData() {
  // The flag is tested and set in one step, so a second call adds no second handler, which would
  // grant each order twice.
  if (std::exchange(isRegisterPurchase, true)) return;
  StoresMgr::Instance().AddDealPurchase([this](const StoreInfo& info, bool isUserBuy, const std::string& dillId) {
    DealPurchase(info, isUserBuy, dillId);
  });
}

void DirectPurchaseManager::DealPurchase(const StoreInfo& storeInfo, bool /*isUserBuy*/, const std::string& dillId) {
  // Subscribers hear of every delivered entry, so one without a direct purchase record is left to
  // the others.
  if (!storeInfo.directPurchase) return;
  switch (static_cast<PurchaseType>(storeInfo.directPurchase->PurchaseType)) {
    case PurchaseType::BattleToken: {
      BattlePassPort& pass = engine::Service<BattlePassPort>();
      pass.BoughtBattlePass();
      pass.CollectFirstCostReward();
      StoresMgr::Instance().OpenLoginBox();
      break;
    }
    case PurchaseType::Pig:
      engine::Service<PigBankPort>().SettleBoughtBank(dillId);
      break;
    default:
      StoresMgr::Instance().RewardItems(storeInfo, dillId, nullptr);
  }
}

}  // namespace store
