// The fields of the activity records that hold what was already granted, and what their unreadable entries count as.
#include <algorithm>
#include <limits>

#include "data/records/battle_pass.h"
#include "data/records/turntable.h"
#include "data/records/victories_activity.h"
#include "data/records/winning_streak_rank.h"

namespace data {
namespace {

constexpr int kBothRewards = 1 | 2;  // the free and the paid reward of a tier
constexpr int kTaken = 1;
// More tiers than any pool has; a damaged tier count claims no further.
constexpr int kMostTiers = 1000;

}  // namespace

std::span<const Record::GrantField> BattlePass::GrantFields() const {
  static const GrantField kGrants[] = {{"gottenIds", kBothRewards}, {"isGetUltimateReward", kTaken}};
  return kGrants;
}

void BattlePass::ClaimUnreadable(std::string_view field) {
  if (field != "gottenIds") return;
  for (int level = 0; level <= std::min(unlockLevelField_, kMostTiers); ++level) gottenIdsField_.try_emplace(level, kBothRewards);
}

std::span<const Record::GrantField> VictoriesActivity::GrantFields() const {
  static const GrantField kGrants[] = {{"receivedChests", kTaken}, {"isReceivedEnergy", kTaken}};
  return kGrants;
}

std::span<const Record::GrantField> Turntable::GrantFields() const {
  static const GrantField kGrants[] = {{"currentGetRewardIds", std::nullopt}};
  return kGrants;
}

void Turntable::ClaimUnreadable(std::string_view field) {
  // Past any number of openings, so the next one resets the wheel.
  if (field == "currentGetRewardIds") showTimesField_ = std::numeric_limits<int>::max() / 2;
}

std::span<const Record::GrantField> WinningStreakRank::GrantFields() const {
  static const GrantField kGrants[] = {{"winningStreakRankingData", std::nullopt}};
  return kGrants;
}

}  // namespace data
