/*
 * Checks three bonus features in turn, each against limits read from its own constants table. The
 * three helpers write into one shared Report, whose faults are returned together. The shipped
 * variant attaches the table classes, runs the load and then makes the same checks, so the attach
 * list has to cover what the helpers read.
 */
#include "validatedata/bonus_activity_checks.h"

#include <map>

#include "activities/goldblock/gold_block_tables.h"
#include "activities/specialblock/special_block_tables.h"
#include "activities/turntable/turntable_dialog.h"
#include "activities/turntable/turntable_tables.h"
#include "levelbot/model_controller.h"
#include "validatedata/report.h"

namespace validatedata {
namespace {

using namespace activities;

void CheckGoldBlocks(Report& report) {
  const int maxFixed = Loaded<GoldBlockConst>().MaxFixedLevel;
  int expected = 1;
  report.EachRow<GoldBlockActivityLevelConfig>([&](const GoldBlockActivityLevel& row) {
    // The counter advances on a mismatch too, so ids 1, 3, 4 give two faults, at 3 and at 4.
    report.Require(row.Id == expected++, "ids run from 1 without gaps");
    report.Require(row.GoldBlockCount > 0, "GoldBlockCount {0} is not positive", row.GoldBlockCount);
    report.Require(!row.Reward.empty(), "Reward holds no pair");
  });
  const int rows = report.Open<GoldBlockActivityLevelConfig>().GetRowCount();
  // A table shorter than MaxFixedLevel passes at any size. With MaxFixedLevel 2, two rows fail and
  // three pass.
  report.Require(rows < maxFixed || rows >= 3, "{0} rows: random rows past MaxFixedLevel {1} need three", rows,
                 maxFixed);
}

void CheckSpecialRewards(Report& report) {
  const int fixedStage = Loaded<SpecialRewardConst>().FixedRewardStage;
  bool random = false;
  report.EachRow<SpecialBlockRewardConfig>([&](const SpecialBlockReward& row) {
    report.Require(!row.Rewards.empty(), "Rewards holds no pair");
    // One row past the fixed stage is enough, so the result is judged only after the whole table
    // has been read.
    random |= row.Id > fixedStage;
  });
  report.Open<SpecialBlockRewardConfig>();
  report.Require(random, "no row past FixedRewardStage {0} to draw at random", fixedStage);
}

void CheckTurntable(Report& report) {
  const int fixId = Loaded<LevelTurntableConst>().TurntableFixId;
  int expected = 1;
  report.EachRow<LevelTurntableConfig>([&](const LevelTurntable& row) {
    report.Require(row.Id == expected++, "ids run from 1 without gaps");
    report.Require(row.LevelCount > 0, "LevelCount {0} is not positive", row.LevelCount);
  });
  report.Open<LevelTurntableConfig>();
  // The counter starts at 1 and moves once per row, so expected - 1 is the row count. With
  // TurntableFixId 3, three rows fail and four pass.
  report.Require(expected - 1 > fixId, "the ids end before passing TurntableFixId {0}", fixId);
  std::map<int, int> sectors;
  report.EachRow<LevelTurntableRewardConfig>([&](const LevelTurntableReward& row) {
    report.Require(row.Rewards.size() == 2, "Rewards is not one prop id and one count");
    // A new group starts at 0, so this counts the rows of each GroupId, wherever they stand in the
    // table.
    ++sectors[row.GroupId];
  });
  report.Open<LevelTurntableRewardConfig>();
  for (const auto& [group, count] : sectors)
    report.Require(count == TurntableDialog::kSectors, "group {0} has {1} sectors, not {2}", group, count,
                   TurntableDialog::kSectors);
}

}  // namespace

std::vector<std::string> CheckBonusActivities() {
  Report report;
  CheckGoldBlocks(report);
  CheckSpecialRewards(report);
  CheckTurntable(report);
  return report.Faults();
}

std::vector<std::string> CheckShippedBonusActivities() {
  using data::ConfigManager;
  ConfigManager::Attach<GoldBlockConst, GoldBlockActivityLevelConfig, SpecialRewardConst, SpecialBlockRewardConfig,
                        LevelTurntableConst, LevelTurntableConfig, LevelTurntableRewardConfig>();
  levelbot::RunToEnd(ConfigManager::Instance().LoadConfigs());
  return CheckBonusActivities();
}

}  // namespace validatedata
