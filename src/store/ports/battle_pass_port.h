#pragma once
// The battle pass, as a bought pass reaches it. By default there is no pass.
namespace store {

class BattlePassPort {
 public:
  virtual ~BattlePassPort() = default;
  virtual bool IsAvailableForPurchase() const { return false; }
  virtual void BoughtBattlePass() {}
  // The pass's paid reward of its first level.
  virtual void CollectFirstCostReward() {}
};

}  // namespace store
