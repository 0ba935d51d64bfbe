/*
 * Describes the player's star-league season: stars, rank, reward flags and the simulated
 * opponents, whose entries are PlayerInfo values. The accessors come from the field list, and
 * StarActivity adds only the name of the field that identifies the season.
 */
#pragma once
#include "data/records/player_info.h"
#include "data/store/record_macros.h"

namespace data {

// The initial values are not all zero: both reward flags start true, both rank levels start at 1,
// and currentIssues and addPointTime start at -1. The opponents are the one Permanent, Local row.
#define DATA_STAR_ACTIVITY_FIELDS(F)                                                    \
  F(VALUE, int, starCount, StarCount, 0, Save, Remote)                                  \
  F(VALUE, bool, isAutoEjectedDialog, IsAutoEjectedDialog, false, Save, Remote)         \
  F(VALUE, int, currentIssues, CurrentIssues, -1, Save, Remote)                         \
  F(VALUE, int, rankLevelBig, RankLevelBig, 1, Save, Remote)                            \
  F(VALUE, int, rankLevelSmall, RankLevelSmall, 1, Save, Remote)                        \
  F(VALUE, bool, isGetReward, IsGetReward, true, Save, Remote)                          \
  F(VALUE, bool, isGetJoinReward, IsGetJoinReward, true, Save, Remote)                  \
  F(LIST, PlayerInfo, players, Players, {}, Permanent, Local) /* simulated opponents */ \
  F(VALUE, int, addPointTime, AddPointTime, -1, Save, Remote)                           \
  F(VALUE, bool, isGetServerData, IsGetServerData, false, Save, Remote)

DATA_DECLARE_ACCESSOR(IStarActivity, DATA_STAR_ACTIVITY_FIELDS);

// The player's season in the star league.
class StarActivity final : public IStarActivity {
 public:
  // The season the stars, the join reward and the settlement belong to.
  std::span<const std::string_view> PeriodFields() const override;
};

}  // namespace data
