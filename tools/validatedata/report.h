#pragma once
// Gathers the faults of the row or file under inspection.
#include <string>
#include <vector>

#include "data/config/config_manager.h"
#include "foundation/text/format.h"
#include "levelbot/model_controller.h"

namespace validatedata {

template <class Config>
const Config& Loaded() {
  return data::ConfigManager::GetConfigOrEmpty<Config>();
}

// Loads the packed tables, these attached first, and runs `check` on them in that order.
template <class... Configs, class Check>
auto CheckLoaded(Check check) {
  data::ConfigManager::Attach<Configs...>();
  levelbot::RunToEnd(data::ConfigManager::Instance().LoadConfigs());
  return check(Loaded<Configs>()...);
}

class Report {
 public:
  const std::vector<std::string>& Faults() const { return faults_; }

  // Runs `check` on each row of a table, which must have some.
  template <class Config, class Check>
  void EachRow(Check check) {
    Require(!Open<Config>().Rows().empty(), "no rows");
    for (const auto& row : Loaded<Config>().Rows()) {
      subject_ = foundation::Format("{0} {1}", Config::ConfigName, row.Id);
      check(row);
    }
  }
  // Makes the file the subject of the checks that follow.
  template <class Config>
  const Config& Open() {
    subject_ = Config::ConfigName;
    return Loaded<Config>();
  }

  template <class... Args>
  bool Require(bool holds, std::string_view fault, const Args&... args) {
    if (!holds) faults_.push_back(subject_ + ": " + foundation::Format(fault, args...));
    return holds;
  }
  template <class Config>
  const auto* RequireRow(std::string_view column, int id) {
    const auto* row = Loaded<Config>().FindRow(id);
    Require(row != nullptr, "{0} names {1}, which is not in {2}", column, id, Config::ConfigName);
    return row;
  }
  template <class Config>
  void RequireRows(std::string_view column, const data::IntList& ids) {
    for (const int id : ids) RequireRow<Config>(column, id);
  }

 private:
  std::string subject_;
  std::vector<std::string> faults_;
};

void CheckGoods(Report& report);
void CheckLevels(Report& report);
void CheckDifficulty(Report& report);
// The star league's and the winning-streak ranking's tables.
void CheckCompetitions(Report& report);

}  // namespace validatedata
