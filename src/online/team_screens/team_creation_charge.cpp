#include "online/team_screens/team_creation_charge.h"

#include <algorithm>

#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/bag.h"
#include "data/records/team.h"
#include "data/store/storage_mgr.h"
#include "engine/log.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/http/own_http_mgr.h"
#include "foundation/http/server_data_root.h"
#include "foundation/text/format.h"
#include "foundation/time/time_utils.h"
#include "online/team/team_http_mgr.h"
#include "online/team/team_records.h"
#include "online/team_screens/team_common.h"

namespace online::team {
namespace {

using data::DB;

constexpr const char* kMyTeamKey = "TeamCreation_MyTeam";
// How far the device's idea of the service's clock may be from the service's own.
constexpr int64_t kClockSlackSeconds = 300;

bool InFlight(const char* key) { return foundation::OwnHttpMgr::For("team").IsInFlight(key); }

void Forget() { OweCreation("", 0); }

// The player was in no team when the debt was saved, so a team of theirs made since is the one being founded,
// whatever it is called by now. A debt kept before its time was goes by the name it asked for.
bool IsBeingFounded(const TradeUnion::TeamInfo& team) {
  const int64_t owedAt = DB::Team().CreateTeamTime();
  if (owedAt <= 0) return team.name == DB::Team().CreateTeamName();
  return foundation::TimeUtils::TotalSeconds(team.created) >= owedAt - kClockSlackSeconds;
}

}  // namespace

void OweCreation(const std::string& teamName, int cost) {
  const auto together = data::StorageMgr::Together();
  DB::Team().SetCreateTeamCost(cost);
  DB::Team().SetCreateTeamName(teamName);
  DB::Team().SetCreateTeamTime(cost > 0 ? foundation::TimeUtils::TotalSeconds(ServiceUtcNow()) : 0);
}

bool CreationOwed() { return DB::Team().CreateTeamCost() > 0; }

void PayCreation(const std::string& teamId) {
  const int owed = DB::Team().CreateTeamCost();
  if (owed <= 0) return;
  data::Bag& bag = DB::Bag();
  // Spent meanwhile (a game killed before it paid, then played on): what is left is taken.
  const int paid = std::min(owed, bag.GetProp(data::PropID::Money));
  if (paid < owed)
    engine::Log::Error(foundation::Format("Founding team {0} owes {1} gold; only {2} is left to take", teamId, owed, paid));
  {
    const auto together = data::StorageMgr::Together();
    if (paid > 0) bag.Modify(data::PropID::Money, -paid, "CreateTeam", true, "");
    Forget();
    DB::Team().SetAddTeamTime(UtcNowSeconds());
  }
  Analytics().TeamCreate(teamId);
}

void SettleCreation(const TradeUnion::TeamInfo* team) {
  if (!CreationOwed() || InFlight(TeamHttpMgr::CREATETEAMKEY)) return;
  if (team && IsBeingFounded(*team)) {
    engine::Log::Info("The team being founded exists: it is paid for now");
    PayCreation(team->id);
  } else {
    engine::Log::Info("The team being founded was not made: nothing is owed");
    Forget();
  }
}

void SettleOwedCreation() {
  if (!CreationOwed() || InFlight(kMyTeamKey)) return;
  foundation::DispatcherMgr::Once(kMyTeamKey, [](const foundation::ServerDataRoot<TradeUnion::TeamInfo>& reply) {
    if (reply.code == 1) SettleCreation(reply.data ? &*reply.data : nullptr);
  });
  TeamHttpMgr::I().GetMyTeam(kMyTeamKey);
}

}  // namespace online::team
