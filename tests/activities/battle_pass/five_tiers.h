#pragma once
// A running issue of the shipped pass with five tiers unlocked; its first pool's tier 5 keeps its free reward in a
// chest.
#include "data/db.h"
#include "data/records/battle_pass.h"
#include "support/pass_issue.h"

namespace activities {

inline void FiveTiersUnlocked() {
  testing_support::StartPassIssue(true);
  data::DB::BattlePass().SetUnlockLevel(5);
}

}  // namespace activities
