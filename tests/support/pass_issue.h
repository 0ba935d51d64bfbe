#pragma once
// The shipped battle pass's first issue, running from now at its first tier: a preset for GameOptions.
#include "activities/battle_pass/battle_pass_manager.h"
#include "data/db.h"
#include "data/records/battle_pass.h"

namespace testing_support {

// `guided`: the first-time guide has run already.
inline void StartPassIssue(bool guided) {
  data::BattlePass& record = data::DB::BattlePass();
  record.SetShortIssue(1);
  record.SetRewardsPool(1);
  record.SetUnlockLevel(0);
  record.SetIsBeenGuided(guided);
  record.SetOpenTime(activities::BattlePassManager::UtcNow());
}

}  // namespace testing_support
