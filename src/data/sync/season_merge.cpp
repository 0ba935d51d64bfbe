/*
 * Merges each seasonal record by ranking its two sides with a tuple, in which the first differing
 * element decides, and copying the winner's fields into the local record. What must not be lost
 * with the losing side is worked out separately: the claims and flags of one battle pass issue,
 * and the league of the star activity. On a full tie the online side is taken.
 */
#include "data/sync/season_merge.h"

#include <algorithm>
#include <tuple>

#include "data/records/battle_pass.h"
#include "data/records/star_activity.h"

namespace data {
namespace {

// Level counts before keys: level 5 with 0 keys outranks level 4 with 30.
std::pair<int, int> Tier(const BattlePass& pass) { return {pass.UnlockLevel(), pass.KeyCount()}; }

// Also used from a record to itself, which queues the kept state for upload.
void TakeIssue(BattlePass& local, const BattlePass& from) {
  local.SetUnlockLevel(from.UnlockLevel());
  local.SetKeyCount(from.KeyCount());
  local.SetGottenIds(from.GottenIds());
  local.SetOpenTime(from.OpenTime());
  local.SetSendTeamReward(from.SendTeamReward());
  local.SetIsBought(from.IsBought());
  local.SetIsGetUltimateReward(from.IsGetUltimateReward());
  local.SetRewardsPool(from.RewardsPool());
  local.SetShortIssue(from.ShortIssue());
}

void UniteIssue(BattlePass& local, const BattlePass& online) {
  // The united values are read before TakeIssue, which may overwrite local with the online state.
  const bool bought = local.IsBought() || online.IsBought();
  const bool teamReward = local.SendTeamReward() || online.SendTeamReward();
  const bool ultimate = local.IsGetUltimateReward() || online.IsGetUltimateReward();
  CountById claims = local.GottenIds();
  // Claims of one level are united bit by bit: 1 on one side and 2 on the other give 3.
  for (const auto& [level, bits] : online.GottenIds()) claims[level] |= bits;

  TakeIssue(local, Tier(local) > Tier(online) ? local : online);
  local.SetGottenIds(std::move(claims));
  local.SetSendTeamReward(teamReward);
  local.SetIsBought(bought);
  local.SetIsGetUltimateReward(ultimate);
}

}  // namespace

void MergeBattlePass(BattlePass& local, const BattlePass& online) {
  local.SetIsBeenGuided(local.IsBeenGuided() || online.IsBeenGuided());
  // The default row is used for issue after issue, so its id alone does not tell two of them apart.
  if (local.ShortIssue() == online.ShortIssue() && local.OpenTime() == online.OpenTime())
    return UniteIssue(local, online);
  // A purchase outweighs the date, so a bought issue stays even against a later one that was not
  // bought; the tier decides only when both are equal.
  const auto worth = [](const BattlePass& pass) { return std::tuple(pass.IsBought(), pass.OpenTime(), Tier(pass)); };
  TakeIssue(local, worth(local) > worth(online) ? local : online);
}

void MergeStarLeague(StarActivity& local, const StarActivity& online) {
  // Within one issue IsGetReward counts before the stars: a side that has it set and 10 stars is
  // ahead of one with 40 stars and without it.
  const auto season = [](const StarActivity& side) {
    return std::tuple(side.CurrentIssues(), side.IsGetReward(), side.StarCount(), side.IsGetJoinReward());
  };
  const auto league = [](const StarActivity& side) { return std::pair(side.RankLevelBig(), side.RankLevelSmall()); };
  const StarActivity& ahead = season(local) > season(online) ? local : online;
  // Compared apart from the season, so a side that is behind in the season can still supply the
  // league; the big rank counts before the small one.
  const auto [big, small] = std::max(league(local), league(online));

  // The opponents stay on the device: those of another season would join this one's board.
  if (ahead.CurrentIssues() != local.CurrentIssues()) {
    // This has to run before SetCurrentIssues below, which would make the two issues equal and
    // hide the change.
    local.Players().Clear();
    local.SetIsGetServerData(false);
  }
  local.SetStarCount(ahead.StarCount());
  local.SetIsAutoEjectedDialog(ahead.IsAutoEjectedDialog());
  local.SetCurrentIssues(ahead.CurrentIssues());
  local.SetRankLevelBig(big);
  local.SetRankLevelSmall(small);
  local.SetIsGetReward(ahead.IsGetReward());
  local.SetIsGetJoinReward(ahead.IsGetJoinReward());
  local.SetAddPointTime(ahead.AddPointTime());
}

}  // namespace data
