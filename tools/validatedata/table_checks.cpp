/*
 * Runs the five groups of table checks over one shared report and returns the faults they gathered
 * together.
 */
#include "validatedata/table_checks.h"

#include "validatedata/report.h"
#include "validatedata/variety_checks.h"

namespace validatedata {

std::vector<std::string> CheckTables() {
  Report report;
  CheckGoods(report);
  CheckLevels(report);
  CheckDifficulty(report);
  CheckVariety(report);
  CheckCompetitions(report);
  return report.Faults();
}

}  // namespace validatedata
