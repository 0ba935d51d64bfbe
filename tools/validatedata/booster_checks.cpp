/*
 * Checks the victory booster tables first and the prop prices second, with both helpers writing
 * into one Report. CheckBoosters reads whatever tables are loaded now. CheckShippedBoosters
 * attaches the booster classes and runs a fresh load before it calls the same checks.
 */
#include "validatedata/booster_checks.h"

#include <set>

#include "data/config/common_const.h"
#include "economy/boosters/booster_tables.h"
#include "levelbot/model_controller.h"
#include "validatedata/report.h"

namespace validatedata {

using data::PropID;
using namespace economy;

namespace {

// Only these three props may be given as win-streak rewards. A new booster must be added here, or
// the rows that grant it are reported.
bool IsBooster(PropID prop) {
  return prop == PropID::ExtraTime || prop == PropID::ShoppingCar || prop == PropID::StarDouble;
}

void CheckTrack(Report& report) {
  int step = 0;
  report.EachRow<VictoryBoosterRewardConfig>([&](const VictoryBoosterReward& row) {
    report.Require(row.Id == ++step, "Id must be the step {0}", step);
    // An unusable Rewards text that yields no pairs is reported once by the next check, and the
    // loop over the pairs then has nothing to do.
    const BoosterPairs pairs = ParseBoosterPairs(row.Rewards, row.Id);
    report.Require(!pairs.empty(), "Rewards holds no booster");
    for (const auto& [prop, count] : pairs)
      report.Require(IsBooster(prop) && count > 0, "Rewards: {0}:{1} is not a booster and a count", prop, count);
  });
  std::set<int> points;
  report.EachRow<VictoryBoosterDifficultChangeConfig>([&](const VictoryBoosterDifficultChange& row) {
    // Each DifficultChangeValue may stand in one row only; the second row with the same value is
    // the one reported.
    report.Require(points.insert(row.DifficultChangeValue).second, "DifficultChangeValue {0} repeats",
                   row.DifficultChangeValue);
    report.Require(row.FailWeightValue > 0, "FailWeightValue must be positive");
  });
  const auto& track = report.Open<VictoryBoosterConst>();
  report.Require(track.VictoryBoostDiffReduceNum.size() == 2, "VictoryBoostDiffReduceNum must hold two numbers");
}

void CheckPrices(Report& report) {
  // Each pair holds the gold asked for one purchase and the number of props it gives. A price of 0
  // passes, but a pack of 0 fails whatever its price. The list is written by hand, so the price of
  // a new prop goes unchecked until it is added.
  const auto& c = report.Open<data::CommonConst>();
  const std::pair<int, int> prices[] = {{c.HintNeedGold, c.HintBuyOnceNum},
                                        {c.FreezeNeedGold, c.FreezeBuyOnceNum},
                                        {c.MagicNeedGold, c.MagicBuyOnceNum},
                                        {c.RefreshNeedGold, c.RefreshBuyOnceNum},
                                        {c.ExtraTimeNeedGold, c.ExtraTimeBuyOnceNum},
                                        {c.ShoppingCarNeedGold, c.ShoppingCarBuyOnceNum},
                                        {c.StarDoubleNeedGold, c.StarDoubleBuyOnceNum}};
  for (const auto& [gold, count] : prices)
    report.Require(gold >= 0 && count >= 1, "a prop costs {0} gold for {1}; prices are >= 0, packs >= 1", gold, count);
}

}  // namespace

std::vector<std::string> CheckShippedBoosters() {
  using data::ConfigManager;
  ConfigManager::Attach<BoosterConst, VictoryBoosterConst, VictoryBoosterRewardConfig,
                        VictoryBoosterDifficultChangeConfig>();
  levelbot::RunToEnd(ConfigManager::Instance().LoadConfigs());
  return CheckBoosters();
}

std::vector<std::string> CheckBoosters() {
  Report report;
  CheckTrack(report);
  CheckPrices(report);
  return report.Faults();
}

}  // namespace validatedata
