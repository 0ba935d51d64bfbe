// Checks the packed puzzle data: the tables, then that the bot can win the first 200 levels.
#include <iostream>

#include "levelbot/model_session.h"
#include "validatedata/event_code_checks.h"
#include "validatedata/play_checks.h"
#include "validatedata/table_checks.h"

int main() {
  constexpr int kLastLevel = 200;
  constexpr int kSeeds = 5;

  const levelbot::ModelSession session;
  std::vector<std::string> faults = session.LoadErrors();
  if (faults.empty()) faults = validatedata::CheckTables();
  if (faults.empty()) faults = validatedata::CheckShippedEventCodes();
  if (faults.empty()) faults = validatedata::CheckLevelsAreWinnable(1, kLastLevel, kSeeds);

  for (const std::string& fault : faults) std::cerr << fault << '\n';
  std::cout << faults.size() << " faults\n";
  return faults.empty() ? 0 : 1;
}
