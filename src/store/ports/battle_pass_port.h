#pragma once
// The battle pass, as a bought pass and the store's pass item reach it. By default there is no pass.
#include <utility>
#include <vector>

namespace engine {
class SceneObject;
}

namespace store {

class BattlePassPort {
 public:
  virtual ~BattlePassPort() = default;
  virtual bool IsAvailableForPurchase() const { return false; }
  virtual void BoughtBattlePass() {}
  // The pass's paid reward of its first level.
  virtual void CollectFirstCostReward() {}
  // Gives the store's "StoreBattlePassPropGift" item its pass behaviour: it hides itself and its parent once the
  // issue has ended. The store shows the item only while IsAvailableForPurchase.
  virtual void AttachStoreItem(engine::SceneObject& /*item*/) {}
  // What the pass gives in the current issue, as prop id and count in id order: every tier's paid reward and the
  // ultimate reward, summed.
  virtual std::vector<std::pair<int, int>> PaidRewards() const { return {}; }
};

}  // namespace store
