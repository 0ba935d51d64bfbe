/*
 * Serves the notices that apply to a caller's system and version at the service's present time.
 * The handler checks the token, then the types of the body's members, then the project, and opens
 * the notices file after that, so a refused request costs no file access. ReadNotices checks the
 * whole list before Applies filters it, which lets the filter read members with typed defaults and
 * no further tests. No notices are kept between requests.
 */
#include <optional>
#include <sstream>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/web/wire_json.h"
#include "foundation/http/service_code.h"
#include "server/options.h"
#include "server/router.h"
#include "server/routes/routes.h"
#include "server/secrets.h"
#include "server/service_clock.h"

namespace server {
namespace {

using nlohmann::json;
namespace code = foundation::service_code;

// This service's success code, unlike every other's.
constexpr int kNoticeSuccess = 0;

// A notice needs an integer id; the other members listed here may be absent but must have the
// right type when present. json's value() throws on a member of another type, null included, so
// Applies depends on this check.
bool IsNotice(const json& notice) {
  if (!notice.is_object() || !notice.contains("id") || !notice["id"].is_number_integer()) return false;
  for (const char* text : {"projId", "content", "system", "category", "versions", "title"})
    if (notice.contains(text) && !notice[text].is_string()) return false;
  for (const char* time : {"fromTime", "toTime", "createAt"})
    if (notice.contains(time) && !notice[time].is_number_integer()) return false;
  return true;
}

// The file is read for every request, so that an edit publishes at once. A bad file serves none.
json ReadNotices(const std::filesystem::path& file) {
  if (!engine::files::Exists(file)) return json::array();  // nothing published yet
  const std::optional<std::string> text = engine::files::Read(file);
  // A failed read leaves a null json, which is not an array, so it is logged and served as an
  // empty list just as bad content is.
  json notices = text ? engine::wire_json::Parse(*text) : json();
  if (!notices.is_array() || !std::ranges::all_of(notices, IsNotice)) {
    engine::Log::Error("gameservice: " + file.string() + " is not a list of notices, each with a number \"id\"");
    return json::array();
  }
  return notices;
}

std::string TextOf(const json& notice, const char* key) { return notice.value(key, std::string()); }

// An empty `versions` means every version; else it is a list of versions split by commas.
bool HasVersion(const std::string& versions, const std::string& version) {
  if (versions.empty()) return true;
  std::istringstream list(versions);
  // For "1.0, 1.2" the entries are "1.0" and " 1.2"; the second loses its space and equals "1.2".
  // Entries are compared whole, so "1.2" does not match "1.20".
  for (std::string entry; std::getline(list, entry, ',');) {
    std::erase(entry, ' ');
    if (entry == version) return true;
  }
  return false;
}

// The time window takes in its start but not its end: from 100 to 200, a notice shows at 100 and
// at 199 but not at 200. A toTime that is missing or 0 means no end.
bool Applies(const json& notice, const std::string& system, const std::string& version, int64_t now) {
  const std::string noticeSystem = TextOf(notice, "system");
  const int64_t to = notice.value("toTime", int64_t{0});
  return (noticeSystem.empty() || noticeSystem == system) && HasVersion(TextOf(notice, "versions"), version) &&
         notice.value("fromTime", int64_t{0}) <= now && (to == 0 || now < to);
}

json NoticeReply(json notices) { return {{"code", kNoticeSuccess}, {"msg", "success"}, {"data", std::move(notices)}}; }

}  // namespace

void AddNoticeRoutes(Router& router, const Options& options) {
  router.Post("/notice/api/v1/app/appGetNotice", [&options](const Call& call) {
    if (!options.noticeToken.empty() && !SameSecret(call.Header("Authorization"), options.noticeToken))
      return Refusal(code::kClientRefused, "wrong notice token");
    const json body = engine::wire_json::Parse(call.Body());
    if (!body.is_object() || !body.contains("fromTime") || !body["fromTime"].is_number_integer())
      return Refusal(code::kBadRequest, "fromTime, projId, system and ver are needed");
    for (const char* key : {"projId", "system", "ver"})
      if (!body.contains(key) || !body[key].is_string())
        return Refusal(code::kBadRequest, "fromTime, projId, system and ver are needed");
    if (!options.noticeProjectId.empty() && !SameSecret(body["projId"].get<std::string>(), options.noticeProjectId))
      return Refusal(code::kClientRefused, "unknown project");

    json found = json::array();
    if (!options.notices.empty()) {
      // One reading of the service's clock judges the whole list; the fromTime in the body does
      // not move the window.
      const int64_t now = ServiceNow(call, options);
      for (json& notice : ReadNotices(options.notices))
        if (Applies(notice, body["system"], body["ver"], now)) found.push_back(std::move(notice));
    }
    return NoticeReply(std::move(found));
  });
}

}  // namespace server
