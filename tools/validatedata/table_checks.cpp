#include "validatedata/table_checks.h"

#include "validatedata/report.h"

namespace validatedata {

std::vector<std::string> CheckTables() {
  Report report;
  CheckGoods(report);
  CheckLevels(report);
  CheckDifficulty(report);
  return report.Faults();
}

}  // namespace validatedata
