/*
 * Keeps the gold saved in the pig bank, picks the tier in force from the number of banks bought
 * and pays the gold out when a purchase is settled. The gold and the count live in the player's
 * records, while the tier's amounts are cached here and have to be reloaded whenever the count
 * changes. Gold is written through one method that holds it between 0 and the tier's ceiling. A
 * null tier stands for a locked bank.
 */
#include "economy/pigbank/pig_bank_manager.h"

#include <algorithm>
#include <climits>

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/player_manager.h"
#include "data/records/bag.h"
#include "data/records/other.h"
#include "data/store/storage_mgr.h"
#include "economy/rewards/reward.h"
#include "engine/log.h"
#include "foundation/text/format.h"

namespace economy {
namespace {

using data::DB;

}  // namespace

void PigBankManager::InitData() {
  pigConst_ = data::ConfigManager::GetConfig<PigConst>();
  if (!pigConst_) engine::Log::Error("PigConst is missing: the pig bank stays locked");
  UpdatePigBackData();
}

void PigBankManager::UpdatePigBackData() {
  // The cache is emptied first, so a missing table leaves no tier and zero amounts instead of the
  // values of an earlier load.
  goldPigBankData_ = nullptr;
  mixGoldReward_ = maxGoldReward_ = pigAddGold_ = 0;
  const auto* table = data::ConfigManager::GetConfig<GoldPigBankDataConfig>();
  if (!table || table->GetRowCount() == 0) {
    engine::Log::Error("GoldPigBankData has no tier: the pig bank stays locked");
    return;
  }
  int lowest = INT_MAX;
  maxBuyCount_ = INT_MIN;
  for (const GoldPigBankData& row : table->Rows()) {
    maxBuyCount_ = std::max(maxBuyCount_, row.Id);
    lowest = std::min(lowest, row.Id);
  }
  const int bought = DB::Other().PigBankBuyCount();
  // With tiers 0, 1 and 3, a count of 7 stays on tier 3, and a count of 2 steps down to tier 1.
  int k = std::min(bought, maxBuyCount_);
  while (k > lowest && !table->FindRow(k)) --k;
  // Reached when the count is below the first tier, such as no banks bought and a lowest Id of 1.
  // The lowest Id came from a row, so it is a usable fallback.
  if (k < lowest || !table->FindRow(k)) {
    engine::Log::Error(
        foundation::Format("GoldPigBankData has no tier at or below {0} banks bought: tier {1} is taken", bought, lowest));
    k = lowest;
  }
  goldPigBankData_ = table->FindRow(k);
  pigAddGold_ = goldPigBankData_->AddGold;
  mixGoldReward_ = goldPigBankData_->MinBuyGold;
  maxGoldReward_ = goldPigBankData_->MaxBuyGold;
  const int stored = DB::Other().PigBankGold();
  // Writes only when the stored gold is out of range for this tier: 1200 under a ceiling of 1000
  // is saved as 1000.
  if (stored != std::clamp(stored, 0, std::max(maxGoldReward_, 0))) UpdatePigBankGold(stored);
}

void PigBankManager::UpdatePigBankBuyCount() {
  // Held to the end of the method, so it spans all the writes below. SettlePurchase holds one of
  // its own around this call, so the two nest.
  const auto together = data::StorageMgr::Together();
  DB::Other().SetPigBankIsFullShowed(0);
  DB::Other().SetPigBankBuyCount(DB::Other().PigBankBuyCount() + 1);
  UpdatePigBackData();
}

int PigBankManager::UpdatePigBankGold(int num) {
  // The inner max matters because std::clamp is undefined when its upper bound is below the lower
  // one. Without a tier the ceiling is 0, so any amount is stored as 0.
  const int stored = std::clamp(num, 0, std::max(maxGoldReward_, 0));
  DB::Other().SetPigBankGold(stored);
  return stored;
}

void PigBankManager::AddWinGold() {
  if (IsUnlock()) UpdatePigBankGold(NowGold() + PigAddGold());
}

int PigBankManager::SettlePurchase(const std::string& orderId) {
  const auto together = data::StorageMgr::Together();
  // Read before the count goes up: the next tier may have a lower ceiling and would cut the stored
  // gold. A bank of 900 pays 900 even if the new ceiling is 600.
  const int paid = NowGold();
  if (paid > 0) DB::Bag().Modify(data::PropID::Money, paid, ToString(RewardPlaceEnum::GoldPig), orderId);
  UpdatePigBankBuyCount();
  UpdatePigBankGold(0);
  return paid;
}

int PigBankManager::NowGold() const { return DB::Other().PigBankGold(); }

bool PigBankManager::IsUnlock() const {
  // The comparison is strict: with an unlock level of 10, the bank opens once level 11 has been
  // passed.
  return goldPigBankData_ && pigConst_ && pigConst_->PigUnLockLevel < data::PlayerManager::Instance().MaxPassedLevel();
}

std::optional<int> PigBankManager::GetNowPigBankStoreInfo() const {
  if (!goldPigBankData_) return std::nullopt;
  return goldPigBankData_->StoreId;
}

}  // namespace economy
