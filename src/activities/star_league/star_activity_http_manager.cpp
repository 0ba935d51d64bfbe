/*
 * Fetches opponent names over HTTP and hands them to StarActivityManager::SpawnPlayer.
 * ApplyRandomName sends the request under the GETACTIVITY tag, IsRequesting looks up the same tag,
 * and OnReply ends either outcome with a SpawnPlayer call, where null selects the local names.
 */
#include "activities/star_league/star_activity_http_manager.h"

#include <vector>

#include "activities/star_league/star_activity_manager.h"
#include "data/db.h"
#include "data/records/star_activity.h"
#include "engine/app_version.h"
#include "engine/log.h"
#include "foundation/http/http_manager_base.h"
#include "foundation/http/own_http_mgr.h"
#include "foundation/http/service_code.h"
#include "foundation/http/service_settings.h"
#include "foundation/text/format.h"

namespace activities {

void StarActivityHttpManager::ApplyRandomName(int nameCount) {
  if (data::DB::StarActivity().IsGetServerData() || nameCount < 1) return;
  using foundation::ServiceSettings;
  const std::string url = ServiceSettings::Url(foundation::Format("/common/GetNames?limit={0}", nameCount));
  if (url.empty()) return;  // offline: the local names serve at the next advance
  engine::HttpHeaders& headers = foundation::HttpManagerBase::Instance().headers;
  // The assignment replaces the whole shared header map, so a debug entry left by an earlier call
  // is gone unless it is set again below.
  headers = {{"CommonServiceToken", ServiceSettings::CommonServiceToken()}};
  if (const std::string debug = ServiceSettings::CommonDebugToken(); !debug.empty()) headers["debug"] = debug;
  foundation::OwnHttpMgr::I().SendGet(url, headers, &StarActivityHttpManager::OnReply, GETACTIVITY);
}

bool StarActivityHttpManager::IsRequesting() { return foundation::OwnHttpMgr::I().IsInFlight(GETACTIVITY); }

void StarActivityHttpManager::OnReply(const engine::WebResponse* response) {
  const auto reply = foundation::HttpManagerBase::Instance().SendInfo<std::vector<std::string>>(GETACTIVITY, response);
  StarActivityManager& league = StarActivityManager::Instance();
  if (reply.code != foundation::service_code::kSuccess || !reply.data) {
    engine::Log::Warning(
        foundation::Format("{0}: no usable reply (code {1}), the local names serve", GETACTIVITY, reply.code));
    league.SpawnPlayer(nullptr);
  } else {
    league.SpawnPlayer(&*reply.data);
  }
  // Runs after both branches, since a failed request has filled the board too. The listener
  // therefore finds the opponents already stored.
  if (league.opponentsSpawned) league.opponentsSpawned();
}

}  // namespace activities
