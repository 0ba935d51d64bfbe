#pragma once
// The star league's tables and constants.
#include "data/config/const_config.h"
#include "data/config/table_config.h"

namespace activities {

struct StarActivityConst : data::ConstConfig<StarActivityConst, "StarActivityConst"> {
  CONFIG_FIELDS((int, AddPointTime),              // seconds per growth tick of the opponents
                (int, LastJoinActivityTime),      // seconds of growth the opponents forgo at their first advance
                (int, StarActivityPlayerNumber),  // board size, the player included
                (int, StarActivityRankLevelUp),   // places up to this one are promoted
                (int, StarActivityRankReduce),    // places from this one on are demoted
                (int, FirstRankLevelBig), (int, FirstRankLevelSmall), (data::IntList, RewardsList))
};

struct StarActivityRank {
  CONFIG_FIELDS((int, Id), (int, BigRankId), (std::string, BigRankName), (std::string, BigRankIcon), (int, SmallRankId),
                (std::string, SmallRankIcon))
};
class StarActivityRankConfig : public data::TableConfig<StarActivityRank, "StarActivityRank"> {};

struct StarActivityRankLimit {
  CONFIG_FIELDS((int, Id), (int, BigRankId), (int, SmallRankId),
                (data::FloatMap, RankingProbabilityCorrection),  // by board place: added to the chance
                (data::IntMap, RankingUpLimitCorrection),        // by board place: added to the least gain
                (data::IntMap, RankingLowerLimitCorrection))     // by board place: added to the gain bound
};
class StarActivityRankLimitConfig : public data::TableConfig<StarActivityRankLimit, "StarActivityRankLimit"> {};

struct StarActivityReward {
  CONFIG_FIELDS((int, Id), (int, BigRankId), (int, SmallRankId), (data::IntMap, RankRewards1),
                (data::IntMap, RankRewards2), (data::IntMap, RankRewards3), (data::IntMap, RankRewards4),
                (data::IntMap, RankRewards5), (std::string, Rewardbox1), (std::string, Rewardbox2),
                (std::string, Rewardbox3), (std::string, Rewardbox4), (std::string, Rewardbox5),
                (data::IntList, RewardStage))  // the last place of each bracket
};
class StarActivityRewardConfig : public data::TableConfig<StarActivityReward, "StarActivityReward"> {};

struct StarActivityPointAdd {
  CONFIG_FIELDS((int, Id), (int, StarGoal),  // the least points of the row's bracket
                (float, Probability), (int, LeastStarNumber), (int, BiggestStarNumber),  // exclusive
                (data::FloatMap, AddProbability),                                        // by the player's big rank
                (data::IntMap, UpperLimitChange),                                        // by the player's big rank
                (data::IntMap, LowerLimitChange))                                        // by the player's small rank
};
class StarActivityPointAddConfig : public data::TableConfig<StarActivityPointAdd, "StarActivityPointAdd"> {};

}  // namespace activities
