/*
 * Talks to the rank service over HTTP and puts its answers into the DB records or hands them to a
 * callback. Uploads and board queries take one path: a body struct is filled, its sign text is
 * hashed, SignedPost builds the request, and ReadReply unwraps the answer. The JSON and the sign
 * text are written separately from the same values, so a field changed in one has to change in the
 * other. Each kind of request has its own pointer and a new request aborts the one before it; the
 * two board queries also abort each other.
 */
#include "online/rank/rank_manager.h"

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/db.h"
#include "data/records/account.h"
#include "data/records/battle_pass.h"
#include "data/records/tmp.h"
#include "data/records/user.h"
#include "engine/app_version.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/services.h"
#include "engine/web/wire_json.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/http/service_limits.h"
#include "foundation/http/service_settings.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "foundation/time/time_manager.h"
#include "online/rank/rank_signature.h"

namespace online {
namespace {

using data::DB;
using engine::WebRequest;
using engine::WebRequestState;
using foundation::ServiceSettings;
using Json = nlohmann::json;

constexpr const char* kUploadPath = "/rank/api/v1/app/upRank";
constexpr const char* kMonthPath = "/rank/api/v1/app/findRank";
constexpr const char* kTotalPath = "/rank/api/v1/app/findTotalRank";
constexpr double kQueryTimeout = 5;
// A page of a hundred rows is some tens of kilobytes.
constexpr std::size_t kMaxReplyBytes = 1 << 20;

// Reads one field of a reply without throwing: a value that is no object, a missing key or another
// JSON type gives the fallback. Numbers must be JSON integers, so a code sent as 1.0 or as text
// reads as 0, and ReadReply takes that for a refusal.
template <class T>
T Get(const Json& object, const char* key, T fallback = T{}) {
  if (!object.is_object()) return fallback;
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  if constexpr (std::is_same_v<T, std::string>) {
    return it->is_string() ? it->get<std::string>() : fallback;
  } else {
    return it->is_number_integer() ? it->get<T>() : fallback;
  }
}

// Leaves the pointer null in every case: a request still under way is aborted first, a finished
// one is just dropped, and null, as before the first request, is accepted.
void Abort(std::shared_ptr<WebRequest>& request) {
  if (request && !request->IsDone()) request->Abort();
  request.reset();
}

// The signed request; none without a service address.
std::shared_ptr<WebRequest> SignedPost(const char* path, const Json& body, const std::string& requestId,
                                       int64_t timestamp, const std::string& sign, WebRequest::Callback done) {
  const std::string url = ServiceSettings::Url(path);
  // Without an address the callback is never run, so each caller has to test the result for null
  // and answer its own caller itself.
  if (url.empty()) {
    engine::Log::Warning(std::string("Rank service: no service address for ") + path);
    return nullptr;
  }
  auto request = WebRequest::Create(engine::HttpMethod::Post, url, std::move(done));
  request->SetHeader("Content-Type", "application/json");
  // The product word goes out twice, here and as solt below, and each sign text holds it twice as
  // well.
  request->SetHeader("clientId", kRankProduct);
  // The id and the timestamp must be the ones that were signed; fresh values made here would not
  // match the sign.
  request->SetHeader("requestId", requestId);
  request->SetHeader("timestamp", std::to_string(timestamp));
  request->SetHeader("solt", kRankProduct);
  request->SetHeader("sign", sign);
  request->SetBody(engine::wire_json::Dump(body));
  request->SetDisableCache(true);
  // A reply beyond 1 << 20 = 1,048,576 bytes is reported by ReplyTooLarge, which ReadReply tests
  // first.
  request->SetMaxTextBytes(kMaxReplyBytes);
  return request;
}

// The log tags of the replies, and the log of a reply whose code is not a success.
constexpr const char* kUploadReplyTag = "UploadStudyTimeRank";
// Both boards log their failures under this tag; the path logged when the query starts tells them
// apart.
constexpr const char* kQueryTag = "GetStarTotalRank";
// {0} is the tag, {1} the reply's code and {2} its msg, in the order ReadReply passes them.
constexpr const char* kUploadRefused = "{0} 解析data数据异常 info:{1} {2}";
constexpr const char* kQueryRefused = "{0} 结果失败: info:{1} {2}";

// The envelope's data when the reply is a success; logs and answers none otherwise.
std::optional<Json> ReadReply(const char* tag, const char* refusedFormat, const WebRequest& request) {
  const engine::WebResponse* response = request.Response();
  // Asked before the response is looked at, so that an oversized reply is logged as that and not
  // as a failed status or a missing response.
  if (request.ReplyTooLarge()) {
    engine::Log::Error(std::string(tag) + " 服务器返回error " + request.ErrorText());
    return std::nullopt;
  }
  if (!response || !response->IsSuccess()) {
    engine::Log::Warning(std::string(tag) + " 服务器返回error " + (response ? response->message : "response null"));
    return std::nullopt;
  }
  const Json reply = engine::wire_json::Parse(response->text);
  if (!reply.is_object()) {
    engine::Log::Error(std::string(tag) + " 解析data数据异常");
    return std::nullopt;
  }
  // A good HTTP status is not enough: the envelope's own code has to be 1. A missing code reads as
  // 0 and is refused too.
  if (Get<int>(reply, "code") != 1) {
    engine::Log::Error(foundation::Format(refusedFormat, tag, std::to_string(Get<int>(reply, "code")),
                                          Get<std::string>(reply, "msg")));
    return std::nullopt;
  }
  const auto data = reply.find("data");
  // Success without data gives a JSON null inside the optional, not an empty optional, so callers
  // still treat it as success and read fallbacks from it. The data is returned by value because
  // reply ends with this function.
  return data == reply.end() ? Json() : *data;
}

}  // namespace

RankManager& RankManager::I() { return engine::Service<RankManager>(); }

int64_t RankManager::Timestamp() {
  const auto& time = foundation::TimeManager::Instance();
  // Callers take the result once and use it for both the header and the sign text; a second call
  // could fall into the next second and break the match.
  if (time.IsServerTimeSynced()) return static_cast<int64_t>(time.ServerTimeUTC());
  return static_cast<int64_t>(engine::Engine::Current().Clock().UtcSeconds());
}

std::vector<RankData> ReadRankRows(const Json& list) {
  namespace limits = foundation::service_limits;
  std::vector<RankData> rows;
  if (!list.is_array()) return rows;
  for (const Json& row : list) {
    if (!row.is_object()) continue;
    // Filled by position, so this order must follow the fields of RankData. Most of them are
    // strings, and two swapped ones would still compile.
    RankData data{Get<std::string>(row, "addition"), Get<std::string>(row, "head"), Get<int64_t>(row, "id"),
                  Get<std::string>(row, "name"),     Get<std::string>(row, "period"), Get<std::string>(row, "uid"),
                  0};
    // Stars as the service counts them, beyond any 32-bit count; a count no player can reach is a forgery.
    const auto weight = row.find("weight");
    // A row whose weight is missing or is not an integer stays in the list with 0 stars; the test
    // below drops rows for their value alone.
    if (weight != row.end() && weight->is_number_integer()) {
      // Unsigned values are compared as unsigned before any conversion: 18446744073709551615 read
      // as int64_t would turn into -1. The signed branch refuses negative weights such as -5 and
      // those above kStars.
      const bool earnable = weight->is_number_unsigned() ? weight->get<uint64_t>() <= uint64_t{limits::kStars}
                                                          : weight->get<int64_t>() >= 0 &&
                                                                weight->get<int64_t>() <= limits::kStars;
      if (!earnable) {
        engine::Log::Warning("Rank row of " + data.uid + ": the weight " + weight->dump() + " is skipped");
        continue;
      }
      data.weight = weight->get<int64_t>();
    }
    bool cut = false;
    data.name = std::string(foundation::FirstCharacters(data.name, limits::kPlayerName, &cut));
    if (cut)
      engine::Log::Warning("Rank row of " + data.uid + ": the name is cut to " + std::to_string(limits::kPlayerName) +
                           " characters");
    rows.push_back(std::move(data));
  }
  return rows;
}

void RankManager::UploadStarRank() {
  engine::Log::Info(std::string("UploadStarRank url:") + kUploadPath);
  // An upload still under way can be given up, because this one reads the name and the totals
  // afresh and so replaces all that the old one carried.
  Abort(uploadRequest_);
  RankUpload body;
  // The addition is JSON text inside a string field. It is dumped once, and the same text is sent
  // and signed; the reader of a board row has to parse it again.
  body.addition = engine::wire_json::Dump(Json{{"isBoughtBattlePass", DB::BattlePass().IsBought()}});
  const std::string month = DB::User().MonthIssue();
  // With no month issue known yet there is no month to sum, so the month counts as 0 while the
  // all-time stars are still sent.
  body.monthWeight = month.empty() ? 0 : DB::User().GetMonthIssueSumStar(month);
  body.name = foundation::NameWithin(DB::Account().GetName(), foundation::service_limits::kPlayerName);
  body.totalWeight = DB::User().SumStar();
  body.uid = DB::Account().Userid();
  const std::string requestId = NewRequestId();
  const int64_t timestamp = Timestamp();
  // The head goes out as null while body.head stays empty, and UploadSignText leaves an empty head
  // out. Giving it a value means setting it in both places.
  const Json json = {{"addition", body.addition}, {"head", nullptr},         {"monthWeight", body.monthWeight},
                     {"name", body.name},         {"needRank", body.needRank}, {"totalWeight", body.totalWeight},
                     {"uid", body.uid},           {"weekWeight", body.weekWeight}};
  uploadRequest_ = SignedPost(
      kUploadPath, json, requestId, timestamp,
      Sha256Hex(UploadSignText(ServiceSettings::ClientSecret(), body, requestId, timestamp)), [](WebRequest& request) {
        const auto data = ReadReply(kUploadReplyTag, kUploadRefused, request);
        // A failed upload leaves the ranks stored earlier as they are.
        if (!data) return;
        // Both ranks are stored before the red tip is asked for and the events go out, so that
        // listeners read the new ones. A rank the reply lacks is stored as 0.
        DB::Tmp().SetSelfTotalRank(Get<int>(*data, "selfTotalRank"));
        DB::Tmp().SetSelfMonthRank(Get<int>(*data, "selfMonthRank"));
        if (DB::Tmp().ShowRankRedTip()) {
          foundation::DispatcherMgr::Emit("UserInfo-RedTip");
          foundation::DispatcherMgr::Emit("Fresh-UserRanks-Changed");
        }
      });
  // No service address: SignedPost has logged it, and no one waits for the result of an upload.
  if (!uploadRequest_) return;
  // The upload adds the session token to the signed headers; the board queries go without it.
  uploadRequest_->SetHeader("Authorization", "Bearer " + data::DataManager::I().sToken);
  uploadRequest_->Send();
}

void RankManager::CancelGetRequest() {
  Abort(findTotalRankRequest_);
  Abort(findRankRequest_);
}

void RankManager::GetStarMonthRank(int page, int size, int recent, BoardCallback callback) {
  // Stops the queries of both boards, so asking for one board also ends a page still loading for
  // the other.
  CancelGetRequest();
  engine::Log::Info(std::string("GetStarTotalRank url:") + kMonthPath);
  const RankQuery body{.needSelfRank = true, .page = page, .recent = recent, .size = size,
                       .uid = DB::Account().Userid()};
  const std::string requestId = NewRequestId();
  const int64_t timestamp = Timestamp();
  const Json json = {{"needSelfRank", true}, {"page", page}, {"recent", recent}, {"size", size}, {"uid", body.uid}};
  // The lambda copies callback instead of moving it, because the null test below still has to call
  // it.
  findRankRequest_ = SignedPost(kMonthPath, json, requestId, timestamp,
                                Sha256Hex(MonthSignText(ServiceSettings::ClientSecret(), body, requestId, timestamp)),
                                [callback](WebRequest& request) {
                                  const auto data = ReadReply(kQueryTag, kQueryRefused, request);
                                  if (!data) return callback(false, request.State(), std::nullopt);
                                  // Stays empty when the reply names no period; the query still
                                  // counts as a success.
                                  Rows rows;
                                  const auto list = data->is_object() ? data->find("list") : data->end();
                                  if (data->is_object() && list != data->end() && list->is_array() &&
                                      !list->empty()) {
                                    // The month board's list holds periods, not rows. The first
                                    // period carries the month issue, the player's own rank and,
                                    // under monthList, the rows.
                                    const Json& period = list->front();
                                    DB::User().SetMonthIssue(Get<std::string>(period, "monthPeriod"));
                                    DB::Tmp().SetMonthRank(Get<int>(period, "selfMonthRank"));
                                    // The key is tested first because operator[] on a const Json
                                    // must not be used with a missing key. Without it ReadRankRows
                                    // gets a null and returns no rows.
                                    rows = ReadRankRows(period.is_object() && period.contains("monthList")
                                                            ? period["monthList"]
                                                            : Json());
                                  }
                                  callback(true, request.State(), std::move(rows));
                                });
  // Here the callback runs before this function returns, so callers must have their own state
  // ready before they ask.
  if (!findRankRequest_) return callback(false, WebRequestState::Error, std::nullopt);
  findRankRequest_->SetConnectTimeout(kQueryTimeout);
  findRankRequest_->SetTimeout(kQueryTimeout);
  findRankRequest_->Send();
}

void RankManager::GetStarTotalRank(int page, int size, BoardCallback callback) {
  CancelGetRequest();
  engine::Log::Info(std::string("GetStarTotalRank url:") + kTotalPath);
  // The all-time board has no use for recent: it is neither in the JSON below nor in
  // TotalSignText.
  const RankQuery body{.needSelfRank = true, .page = page, .recent = 0, .size = size, .uid = DB::Account().Userid()};
  const std::string requestId = NewRequestId();
  const int64_t timestamp = Timestamp();
  const Json json = {{"needSelfRank", true}, {"page", page}, {"size", size}, {"uid", body.uid}};
  findTotalRankRequest_ =
      SignedPost(kTotalPath, json, requestId, timestamp,
                 Sha256Hex(TotalSignText(ServiceSettings::ClientSecret(), body, requestId, timestamp)),
                 [callback](WebRequest& request) {
                   const auto data = ReadReply(kQueryTag, kQueryRefused, request);
                   if (!data) return callback(false, request.State(), std::nullopt);
                   Rows rows;
                   // Unlike the month reply, the own rank and the rows lie directly in data, with
                   // no period around them.
                   if (data->is_object()) {
                     DB::Tmp().SetTotalRank(Get<int>(*data, "selfTotalRank"));
                     rows = ReadRankRows(data->contains("list") ? (*data)["list"] : Json());
                   }
                   callback(true, request.State(), std::move(rows));
                 });
  if (!findTotalRankRequest_) return callback(false, WebRequestState::Error, std::nullopt);
  findTotalRankRequest_->SetConnectTimeout(kQueryTimeout);
  findTotalRankRequest_->SetTimeout(kQueryTimeout);
  findTotalRankRequest_->Send();
}

void RankManager::RequestMonthIssue() {
  Abort(monthIssueRequest_);
  // This request goes to another path with a token header and no sign, so it doesn't pass through
  // SignedPost or ReadReply.
  const std::string url = ServiceSettings::Url("/common/GetMonthIssue");
  if (url.empty()) return;
  monthIssueRequest_ = WebRequest::Create(engine::HttpMethod::Get, url, [](WebRequest& request) {
    const engine::WebResponse* response = request.Response();
    // The state is tested before the response, so an aborted or timed-out request is logged with
    // its state.
    if (request.State() != WebRequestState::Finished) {
      engine::Log::Warning("Get MonthIssue failed with request STATE: " +
                           std::to_string(static_cast<int>(request.State())));
      return;
    }
    if (!response) {
      engine::Log::Warning("Get MonthIssue failed with server sent ERROR:resp is null");
      return;
    }
    if (!response->IsSuccess()) {
      engine::Log::Warning(foundation::Format("Get MonthIssue failed with server sent ERROR:{0}-{1}-{2}",
                                              std::to_string(response->statusCode), response->message, response->text));
      return;
    }
    const Json reply = engine::wire_json::Parse(response->text);
    // The issue is replaced when the code is 1, msg is empty and data is a non-empty string;
    // otherwise the known month issue stays.
    if (Get<int>(reply, "code") == 1 && Get<std::string>(reply, "msg").empty() &&
        !Get<std::string>(reply, "data").empty())
      DB::User().SetMonthIssue(Get<std::string>(reply, "data"));
    else
      engine::Log::Error("/common/GetMonthIssue: the reply holds no month issue");
  });
  monthIssueRequest_->SetHeader("client-version", engine::kAppVersion);
  monthIssueRequest_->SetHeader("CommonServiceToken", ServiceSettings::CommonServiceToken());
  monthIssueRequest_->SetHeader("Content-Type", "application/json");
  monthIssueRequest_->SetDisableCache(true);
  monthIssueRequest_->SetConnectTimeout(kQueryTimeout);
  monthIssueRequest_->SetTimeout(kQueryTimeout);
  monthIssueRequest_->Send();
}

}  // namespace online
