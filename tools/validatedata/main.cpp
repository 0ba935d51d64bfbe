// Checks the packed puzzle data: the tables, that the bot can win the first 200 levels, and a short career.
#include <iostream>

#include "levelbot/model_session.h"
#include "validatedata/activity_checks.h"
#include "validatedata/battle_pass_checks.h"
#include "validatedata/bonus_activity_checks.h"
#include "validatedata/booster_checks.h"
#include "validatedata/career_checks.h"
#include "validatedata/combination_checks.h"
#include "validatedata/event_code_checks.h"
#include "validatedata/gift_checks.h"
#include "validatedata/growth_checks.h"
#include "validatedata/named_pack_checks.h"
#include "validatedata/play_checks.h"
#include "validatedata/savings_checks.h"
#include "validatedata/store_checks.h"
#include "validatedata/table_checks.h"
#include "validatedata/treasure_store_checks.h"

// Runs the checks as a chain in which each link starts only while no fault is known. The printed
// faults therefore come from a single check, the first that failed, and later ones may still have
// more to tell once those are mended.
int main() {
  constexpr int kLastLevel = 200;
  constexpr int kSeeds = 5;

  std::vector<std::string> faults;
  {
    // The session lives to the end of this block, so it spans the table checks and the bot's games
    // and is gone before CheckCareers runs.
    const levelbot::ModelSession session;
    faults = session.LoadErrors();
    if (faults.empty()) faults = validatedata::CheckTables();
    if (faults.empty()) faults = validatedata::CheckShippedEventCodes();
    if (faults.empty()) faults = validatedata::CheckShippedActivities();
    if (faults.empty()) faults = validatedata::CheckShippedBonusActivities();
    if (faults.empty()) faults = validatedata::CheckShippedGrowth();
    if (faults.empty()) faults = validatedata::CheckShippedBattlePass();
    if (faults.empty()) faults = validatedata::CheckShippedStoreTables();
    if (faults.empty()) faults = validatedata::CheckShippedNamedPacks();
    if (faults.empty()) faults = validatedata::CheckShippedTreasureStores();
    if (faults.empty()) faults = validatedata::CheckShippedGiftTables();
    if (faults.empty()) faults = validatedata::CheckShippedCombinationGifts();
    if (faults.empty()) faults = validatedata::CheckShippedBoosters();
    if (faults.empty()) faults = validatedata::CheckShippedSavings();
    // Up to 200 levels with 5 seeds each make 1000 games, played only after the tables have
    // passed.
    if (faults.empty()) faults = validatedata::CheckLevelsAreWinnable(1, kLastLevel, kSeeds);
  }
  if (faults.empty()) faults = validatedata::CheckCareers();

  // The faults go to the error stream and their number to standard output. The exit code is 1 on
  // any fault, so a calling script can stop on it.
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  std::cout << faults.size() << " faults\n";
  return faults.empty() ? 0 : 1;
}
