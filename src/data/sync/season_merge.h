#pragma once
// The guest merge of the two seasonal records. A season's fields only make sense together, so they all
// come from the side that is further along.

namespace data {

class BattlePass;
class StarActivity;

// Two states of one issue are united: the purchase, the higher tier and every claim. Of two issues a
// bought one stays, or else the later.
void MergeBattlePass(BattlePass& local, const BattlePass& online);
// The later season stays, or of one season the settled or richer state; the league is the higher of the two.
void MergeStarLeague(StarActivity& local, const StarActivity& online);

}  // namespace data
