#pragma once
// The pig bank: every win above the unlock level drops gold into it, up to the tier's ceiling; a cash purchase
// pays out what it holds and moves it a tier up.
#include <optional>
#include <string>

#include "economy/pigbank/pig_bank_config.h"
#include "foundation/singletons/singleton.h"

namespace economy {

class PigBankManager : public foundation::Singleton<PigBankManager> {
 public:
  void InitData();
  // Chooses the tier from the number of banks bought.
  void UpdatePigBackData();
  // One more bank bought: the full notice starts again, the tier is chosen again.
  void UpdatePigBankBuyCount();
  // Stores `num` within 0 and the ceiling; returns what was stored.
  int UpdatePigBankGold(int num);
  // One win's drop, once unlocked.
  void AddWinGold();

  // The settling of a bought bank, in one write: pays the whole bank to the bag with the order id, counts the
  // purchase and empties the bank. Returns the gold paid. Whatever screen is open, it runs once per purchase.
  int SettlePurchase(const std::string& orderId);

  int MixGoldReward() const { return mixGoldReward_; }
  int MaxGoldReward() const { return maxGoldReward_; }
  int PigAddGold() const { return pigAddGold_; }
  int NowGold() const;
  bool IsFull() const { return NowGold() >= MaxGoldReward(); }
  bool IsCanBuy() const { return NowGold() >= MixGoldReward(); }
  bool IsUnlock() const;
  // The store id of the tier's purchase; none while no tier is chosen.
  std::optional<int> GetNowPigBankStoreInfo() const;

 private:
  int mixGoldReward_ = 0;
  int maxGoldReward_ = 0;
  const PigConst* pigConst_ = nullptr;
  int pigAddGold_ = 0;
  const GoldPigBankData* goldPigBankData_ = nullptr;
  int maxBuyCount_ = 0;
};

}  // namespace economy
