#pragma once
// A running issue of the shipped pass with five tiers unlocked; its first pool's tier 5 keeps its free reward in a
// chest.
#include "activities/battle_pass/battle_pass_manager.h"
#include "data/db.h"
#include "data/records/battle_pass.h"

namespace activities {

inline void FiveTiersUnlocked() {
  data::BattlePass& record = data::DB::BattlePass();
  record.SetShortIssue(1);
  record.SetRewardsPool(1);
  record.SetUnlockLevel(5);
  record.SetIsBeenGuided(true);
  record.SetOpenTime(BattlePassManager::UtcNow());
}

}  // namespace activities
