#pragma once
#include "data/store/record_macros.h"

namespace data {

#define DATA_BATTLE_PASS_FIELDS(F)                                                                       \
  F(VALUE, int, unlockLevel, UnlockLevel, -1, Save, Remote)                                              \
  F(VALUE, int, keyCount, KeyCount, 0, Save, Remote)                                                     \
  F(MAP, CountById, gottenIds, GottenIds, {}, Save, Remote) /* by tier: 1 free, 2 paid reward claimed */ \
  F(TIME, int64_t, openTime, OpenTime, 0, Save, Remote)     /* server UTC seconds */                     \
  F(VALUE, bool, sendTeamReward, SendTeamReward, false, Save, Remote)                                    \
  F(VALUE, bool, isBought, IsBought, false, Save, Remote)                                                \
  F(VALUE, bool, isGetUltimateReward, IsGetUltimateReward, false, Save, Remote)                          \
  F(VALUE, bool, isBeenGuided, IsBeenGuided, false, Save, Remote)                                        \
  F(VALUE, int, rewardsPool, RewardsPool, -1, Save, Remote)                                              \
  F(VALUE, int, shortIssue, ShortIssue, 0, Save, Remote)

DATA_DECLARE_ACCESSOR(IBattlePass, DATA_BATTLE_PASS_FIELDS);

// The player's state in the current battle-pass issue.
class BattlePass final : public IBattlePass {
 public:
  // The claims and the ultimate reward: an unreadable claim counts as both rewards of its tier taken.
  std::span<const GrantField> GrantFields() const override;
  // The issue the keys and claims belong to: its opening, its row and its reward pool.
  std::span<const std::string_view> PeriodFields() const override;

 protected:
  // Claims that cannot be told apart: every unlocked tier without a readable claim counts as taken.
  void ClaimUnreadable(std::string_view field, const std::vector<std::string>& entries) override;
};

}  // namespace data
