// The fields of the activity records that hold what was already granted (claims, and single counts of what was
// claimed), and what their unreadable entries count as.
#include <algorithm>
#include <limits>
#include <string>

#include "data/records/battle_pass.h"
#include "data/records/endless_treasure_data.h"
#include "data/records/gold_block.h"
#include "data/records/road_to_riches.h"
#include "data/records/special_block_data.h"
#include "data/records/turntable.h"
#include "data/records/victories_activity.h"
#include "data/records/winning_streak_rank.h"
#include "foundation/text/parse.h"

namespace data {
namespace {

constexpr int kBothRewards = 1 | 2;  // the free and the paid reward of a tier
constexpr int kTaken = 1;
// More tiers than any pool has; a damaged tier count claims no further.
constexpr int kMostTiers = 1000;
// More video spins than any day allows.
constexpr int kDayOfSpins = 1'000'000;

}  // namespace

std::span<const Record::GrantField> BattlePass::GrantFields() const {
  static const GrantField kGrants[] = {{"gottenIds", kBothRewards}, {"isGetUltimateReward", kTaken}};
  return kGrants;
}

void BattlePass::ClaimUnreadable(std::string_view field, const std::vector<std::string>&) {
  if (field != "gottenIds") return;
  for (int level = 0; level <= std::min(unlockLevelField_, kMostTiers); ++level) gottenIdsField_.try_emplace(level, kBothRewards);
}

std::span<const Record::GrantField> VictoriesActivity::GrantFields() const {
  static const GrantField kGrants[] = {{"receivedChests", kTaken}, {"isReceivedEnergy", kTaken}};
  return kGrants;
}

std::span<const Record::GrantField> Turntable::GrantFields() const {
  static const GrantField kGrants[] = {{"currentGetRewardIds", std::nullopt}, {"watchAdTimesOneDay", kDayOfSpins}};
  return kGrants;
}

std::span<const Record::GrantField> EndlessTreasureData::GrantFields() const {
  static const GrantField kGrants[] = {{"currentUnlockStep", kChainTaken}};
  return kGrants;
}

std::span<const Record::GrantField> GoldBlock::GrantFields() const {
  static const GrantField kGrants[] = {{"goldBlockActivityLevel", kRowsTaken}};
  return kGrants;
}

std::span<const Record::GrantField> RoadToRiches::GrantFields() const {
  static const GrantField kGrants[] = {{"playProgress", kRoadWalked}};
  return kGrants;
}

std::span<const Record::GrantField> SpecialBlockData::GrantFields() const {
  static const GrantField kGrants[] = {{"availableDailyCount", kDayTaken}};
  return kGrants;
}

void Turntable::ClaimUnreadable(std::string_view field, const std::vector<std::string>&) {
  // Past any number of openings, so the next one resets the wheel.
  if (field == "currentGetRewardIds") showTimesField_ = std::numeric_limits<int>::max() / 2;
}

std::span<const Record::GrantField> WinningStreakRank::GrantFields() const {
  static const GrantField kGrants[] = {{"winningStreakRankingData", std::nullopt}};
  return kGrants;
}

void WinningStreakRank::ClaimUnreadable(std::string_view field, const std::vector<std::string>& entries) {
  if (field != "winningStreakRankingData") return;
  constexpr std::string_view kRival = "AIsMedals.";
  for (const std::string& entry : entries) {
    if (entry == "Medals") {
      lost_.medals = true;
    } else if (entry == kRival.substr(0, kRival.size() - 1)) {
      lost_.unnamedRivals = true;
    } else if (entry.starts_with(kRival)) {
      if (const auto id = foundation::TryParseInt(std::string_view(entry).substr(kRival.size())))
        lost_.rivals.push_back(*id);
      else
        lost_.unnamedRivals = true;
    }
  }
}

}  // namespace data
