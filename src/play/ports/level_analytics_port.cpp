#include "play/ports/level_analytics_port.h"

#include "data/db.h"
#include "data/records/user.h"

namespace play {

void LevelAnalyticsPort::Level_Fail(bool, bool, float) {
  data::User& user = data::DB::User();
  user.SetLevelFailCount(user.LevelFailCount() + 1);
}

void LevelAnalyticsPort::Level_Revive(const std::string&, int) {
  data::User& user = data::DB::User();
  user.SetTotalReviveCount(user.TotalReviveCount() + 1);
}

}  // namespace play
