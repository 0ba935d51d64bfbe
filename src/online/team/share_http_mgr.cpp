/*
 * Sends team requests through the HTTP manager named "team" and hands each response to a typed
 * reader. A request fills the headers first, then goes out with a callback that runs the reader
 * under the caller's key and checks the code it returns. The time-outs and the reply bound belong
 * to the named manager, so they hold for every sender that uses it once UseTeamSettings has run.
 */
#include "online/team/share_http_mgr.h"

#include "data/data_manager.h"
#include "foundation/http/own_http_mgr.h"
#include "foundation/http/service_code.h"

namespace online {
namespace {

using foundation::OwnHttpMgr;

constexpr double kTimeout = 5;
constexpr double kConnectTimeout = 2;
// The largest team reply the service sends is a full board, some hundreds of kilobytes.
constexpr std::size_t kMaxReplyBytes = 1 << 20;

OwnHttpMgr& Http() { return OwnHttpMgr::For("team"); }

// The token is captured when the request is made, so a refusal is reported with the token in use
// then, even if a new login has replaced it before the reply comes. The reader runs first, because
// its result is the code that decides on the report.
OwnHttpMgr::Callback Answer(const std::string& key,
                            std::function<int(const std::string&, const engine::WebResponse*)> reply) {
  return [key, reply = std::move(reply), token = data::DataManager::I().sToken](const engine::WebResponse* resp) {
    const int code = reply(key, resp);
    if (code == foundation::service_code::kTokenInvalid) data::DataManager::I().NoteReply(code, token);
  };
}

}  // namespace

void ShareHttpMgr::UseTeamSettings() {
  Http().SetTimeout(kTimeout);
  Http().SetConnectTimeout(kConnectTimeout);
  Http().SetMaxReplyBytes(kMaxReplyBytes);
}

void ShareHttpMgr::GetMyTeam(const std::string& key) { SendGet("/team/GetMyTeam", key, Typed<TradeUnion::TeamInfo>()); }

void ShareHttpMgr::GetEnergy(const std::string& key) {
  SendGet("/team/GetLives", key, Listed<TradeUnion::EnergysInfo>());
}

void ShareHttpMgr::SendGet(const std::string& pathAndQuery, const std::string& key, Reply reply, bool withContentType) {
  FillHeaders(withContentType);
  Http().SendGet(serverUrl + pathAndQuery, headers, Answer(key, std::move(reply)), key);
}

void ShareHttpMgr::SendPost(const std::string& path, const nlohmann::ordered_json& body, const std::string& key,
                            Reply reply) {
  FillHeaders(true);
  Http().SendPost(serverUrl + path, headers, Compact(body), Answer(key, std::move(reply)), key);
}

}  // namespace online
