/*
 * Gathers the reward rows into pools by Set and then checks that each pool is whole and that each
 * battle pass row points at one. The reward pass must come first, since the pass rows are looked
 * up in the pools it fills. One Report collects the faults of both passes and gives them back as
 * text.
 */
#include "validatedata/battle_pass_checks.h"

#include <map>

#include "activities/battle_pass/battle_pass_tables.h"
#include "levelbot/model_controller.h"
#include "validatedata/report.h"

namespace validatedata {

using namespace activities;

std::vector<std::string> CheckBattlePass() {
  Report report;
  std::map<int, std::map<int, const ShortBattlePassReward*>> pools;
  report.EachRow<ShortBattlePassRewardConfig>([&](const ShortBattlePassReward& row) {
    // A repeated level is not stored, so it cannot upset the gap check below.
    report.Require(pools[row.Set].emplace(row.Level, &row).second, "Level {0} repeats in pool {1}", row.Level, row.Set);
    report.Require(row.Condition >= 0, "Condition {0} is negative", row.Condition);
    report.Require(row.Level != 0 || row.CostReward.empty(), "Level 0 has a paid reward");
  });
  report.Open<ShortBattlePassRewardConfig>();
  for (const auto& [set, levels] : pools) {
    int expected = 0;
    // The map yields levels in ascending order whatever the row order. Levels 0, 1, 3 fail at 3,
    // where 2 was expected, and the break keeps it to one fault per pool.
    for (const auto& [level, row] : levels)
      if (!report.Require(level == expected++, "pool {0}: levels do not run from 0 without gaps", set)) break;
    report.Require(levels.size() >= 2, "pool {0}: {1} rows, a tier and the ultimate row need two", set, levels.size());
  }
  report.EachRow<ShortBattlePassConfig>([&](const ShortBattlePass& row) {
    report.Require(pools.contains(row.RewardsId), "RewardsId names pool {0}, which has no rows", row.RewardsId);
    report.Require(row.KeepDuration > 0, "KeepDuration {0} is not positive", row.KeepDuration);
    report.Require(row.CoolDown >= 0, "CoolDown {0} is negative", row.CoolDown);
  });
  return report.Faults();
}

std::vector<std::string> CheckShippedBattlePass() {
  using data::ConfigManager;
  ConfigManager::Attach<ShortBattlePassConfig, ShortBattlePassRewardConfig>();
  levelbot::RunToEnd(ConfigManager::Instance().LoadConfigs());
  return CheckBattlePass();
}

}  // namespace validatedata
