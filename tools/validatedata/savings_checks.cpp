/*
 * Checks the piggy bank, user level, ad box, chest and victory reward tables, then the reel rows
 * of cf_const. The table checks share one Report, which names the row or file at fault; the reel
 * is no table, so its faults are appended to a copy of that report's list. CheckSavings reads what
 * is already loaded, and the shipped variant attaches and loads the configs before calling it. No
 * check depends on the result of another.
 */
#include "validatedata/savings_checks.h"

#include <map>
#include <set>

#include "data/config/cf_const.h"
#include "data/prop_id.h"
#include "economy/adboxes/shop_ad_box_config.h"
#include "economy/adboxes/turn_ads_control.h"
#include "economy/adboxes/victory_get_ad_box.h"
#include "economy/chest/model_chest_config.h"
#include "economy/pigbank/pig_bank_config.h"
#include "economy/userlevel/user_level_config.h"
#include "levelbot/model_controller.h"
#include "validatedata/report.h"

namespace validatedata {

using namespace economy;

namespace {

void CheckPigBank(Report& report) {
  // Gathered over all rows, as one tier with an Id of 0 or less is enough.
  bool lowest = false;
  report.EachRow<GoldPigBankDataConfig>([&](const GoldPigBankData& row) {
    lowest = lowest || row.Id <= 0;
    report.Require(0 <= row.MinBuyGold && row.MinBuyGold <= row.MaxBuyGold,
                   "MinBuyGold {0} must lie within 0 and MaxBuyGold {1}", row.MinBuyGold, row.MaxBuyGold);
    report.Require(row.MaxBuyGold > 0, "MaxBuyGold must be positive");
  });
  // Makes the table the subject again; otherwise the fault would carry the Id of the last row
  // visited.
  report.Open<GoldPigBankDataConfig>();
  report.Require(lowest, "no tier with an Id of 0 or less, where a player without a purchase starts");
}

void CheckUserLevels(Report& report) {
  std::set<int> fixed;
  bool pool = false;
  report.EachRow<UserLevelDataConfig>([&](const UserLevelData& row) {
    report.Require(row.NeedScore > 0, "NeedScore must be positive");
    report.Require(row.Rewards.size() == 1, "Rewards must hold one pair: a level-up pays only the first");
    // The value -1 may repeat, since many rows can form the pool; any other UserLevelId may occur
    // once.
    if (row.UserLevelId == -1)
      pool = true;
    else
      report.Require(fixed.insert(row.UserLevelId).second, "UserLevelId {0} repeats", row.UserLevelId);
  });
  report.Open<UserLevelDataConfig>();
  report.Require(pool, "no pool row (UserLevelId -1) for the levels after the fixed ones");
}

void CheckAdBoxes(Report& report) {
  int next = 0;
  std::map<int, bool> groupsWithoutEnergy;
  report.EachRow<ShopAdBoxConfig>([&](const ShopAdBox& row) {
    // The counter moves on with every row, matching or not. Ids 1, 2, 4, 5 therefore give two
    // faults, as 4 is compared with 3 and 5 with 4.
    report.Require(row.Id == ++next, "Id must be {0}: the Ids run from 1 without gaps", next);
    // A group's first row creates its entry as false; any box without EnergyTime turns it true for
    // good, so the order of the boxes does not matter.
    bool& plain = groupsWithoutEnergy[row.Quailty];
    plain = plain || !row.Rewards.contains(static_cast<int>(data::PropID::EnergyTime));
  });
  report.Open<ShopAdBoxConfig>();
  for (const auto& [group, plain] : groupsWithoutEnergy)
    report.Require(plain, "Quailty {0} needs a box without EnergyTime for players in the free-play levels", group);
}

void CheckChests(Report& report) {
  report.EachRow<ModelChestConfig>(
      [&](const ModelChest& row) { report.Require(row.CompletedNum > 0, "CompletedNum must be positive"); });
}

void CheckVictoryRewards(Report& report) {
  const auto& gold = report.Open<VictoryRewardConst>().AdFreeGoldNumber;
  // The entries are read only once both are known to exist.
  if (report.Require(gold.size() >= 2, "AdFreeGoldNumber must hold the lowest and the highest gold"))
    report.Require(gold[0] <= gold[1], "AdFreeGoldNumber: the lowest {0} is above the highest {1}", gold[0], gold[1]);
}

// cf_const is a JSON set, not a table: its faults are named here.
void CheckReel(std::vector<std::string>& faults) {
  // Answers the condition, as Report::Require does, so the caller can skip a row too short to
  // index.
  const auto require = [&faults](bool holds, const std::string& fault) {
    if (!holds) faults.push_back("cf_const: victoryStarAdsMul: " + fault);
    return holds;
  };
  for (const std::vector<int>& row : data::cf_const::Instance().victoryStarAdsMul) {
    if (!require(row.size() == 3, "rows are [multiplier, fewest, most]")) continue;
    // The digit sprites are counted from kFirstMultiple: that multiplier uses sprite 0, and the
    // highest allowed is kFirstMultiple + kDigitSprites - 1.
    const int sprite = row[0] - TurnAdsControl::kFirstMultiple;
    require(0 <= sprite && sprite < TurnAdsControl::kDigitSprites,
            foundation::Format("the multiplier {0} has no digit sprite", row[0]));
    require(0 <= row[1] && row[1] <= row[2], foundation::Format("{0} copies at fewest, {1} at most", row[1], row[2]));
  }
}

}  // namespace

std::vector<std::string> CheckShippedSavings() {
  using data::ConfigManager;
  // Attaching comes before the load, so that these tables are filled when CheckSavings reads them.
  ConfigManager::Attach<GoldPigBankDataConfig, PigConst, UserLevelDataConfig, UserLevelConst, ModelChestConfig,
                        ShopAdBoxConfig, VictoryRewardConst>();
  levelbot::RunToEnd(ConfigManager::Instance().LoadConfigs());
  return CheckSavings();
}

std::vector<std::string> CheckSavings() {
  Report report;
  CheckPigBank(report);
  CheckUserLevels(report);
  CheckAdBoxes(report);
  CheckChests(report);
  CheckVictoryRewards(report);
  // A copy, because the report gives out its list only for reading and CheckReel has to add to it.
  std::vector<std::string> faults = report.Faults();
  CheckReel(faults);
  return faults;
}

}  // namespace validatedata
