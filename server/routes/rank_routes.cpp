/*
 * Takes uploads of players' star counts, serves the monthly and total boards and names the current
 * month. The three POST handlers start with CheckSigned, which parses the body, verifies headers
 * and signature and admits the request id; they then check the ranges of the members they use and
 * hand them to Ranks. An upload also needs a bearer token that belongs to the uid it writes.
 * Months come from the service's clock through MonthOf, so uploads and month searches name a month
 * alike. The three share one SeenRequests, so a request id counts across them.
 */
#include <algorithm>
#include <charconv>
#include <ctime>

#include "engine/time.h"
#include "engine/web/wire_json.h"
#include "foundation/http/service_code.h"
#include "foundation/http/service_limits.h"
#include "server/accounts.h"
#include "server/options.h"
#include "server/ranks.h"
#include "server/router.h"
#include "server/routes/routes.h"
#include "server/secrets.h"
#include "server/seen_requests.h"
#include "server/service_clock.h"
#include "server/text_rules.h"

namespace server {
namespace {

using nlohmann::json;
namespace code = foundation::service_code;

// The clientId and solt headers must both equal this, and the signed text holds it twice.
constexpr std::string_view kProduct = "trovix3d";
constexpr int64_t kClockSlack = 300;
// No upload holds more stars than a save can count.
constexpr int64_t kMaxWeight = foundation::service_limits::kStars;
// An addition is the JSON text of a few flags.
constexpr std::size_t kAdditionBytes = 256;

json BadRequest(const std::string& message) { return Refusal(code::kBadRequest, message); }

// Upper-case digits fail, so one id cannot arrive in two spellings.
bool IsLowerHex(std::string_view text, std::size_t length) {
  return text.size() == length &&
         std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// from_chars stops at the first character that is not part of the number, so the test of end
// refuses "12x". Leading spaces and a plus sign are refused, as is a number too large for 64 bits;
// a minus sign is accepted.
std::optional<int64_t> Decimal(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string MonthOf(int64_t now) {
  const std::tm utc = engine::DeviceClock::ToUtc(now);
  char text[32];
  // tm_year counts from 1900 and tm_mon from 0, so March 2025 is 125 and 2 and gives "2025-03".
  std::snprintf(text, sizeof text, "%04d-%02d", utc.tm_year + 1900, utc.tm_mon + 1);
  return text;
}

// A member of the body as the signature writes it; nothing when it is missing or of another type.
std::optional<std::string> Element(const json& body, const char* key) {
  const auto it = body.find(key);
  if (it == body.end()) return std::nullopt;
  // A text is taken as it is, true becomes "true" and 7 becomes "7". Fractions, null, lists and
  // objects reach the end and give nothing.
  if (it->is_string()) return it->get<std::string>();
  if (it->is_boolean()) return it->get<bool>() ? "true" : "false";
  if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
  return std::nullopt;
}

// Callers must test the refusal first: while it is set, the body may lack members or not even be
// an object.
struct Checked {
  json body;
  std::optional<json> refusal;
};

// The body of a signed rank request, or the refusal. `fields` are the signed body members after the fixed part,
// in order; "requestId" and "timestamp" stand for those headers.
Checked CheckSigned(const Call& call, const Options& options, SeenRequests& seen,
                    std::initializer_list<const char*> fields, bool withAddition) {
  Checked checked;
  checked.body = engine::wire_json::Parse(call.Body());
  const json& body = checked.body;
  if (!body.is_object()) return {body, BadRequest("the body is not a JSON object")};
  // The type is tested here because Element would also accept a number or a flag, while the
  // handlers read uid as a text.
  if (!body.contains("uid") || !body["uid"].is_string()) return {body, BadRequest("uid must be a text")};
  if (call.Header("clientId") != kProduct || call.Header("solt") != kProduct)
    return {body, Refusal(code::kClientRefused, "unknown client")};
  const std::string requestId = call.Header("requestId"), timestamp = call.Header("timestamp");
  if (!IsLowerHex(requestId, 32)) return {body, BadRequest("requestId is not 32 hexadecimal digits")};
  const auto time = Decimal(timestamp);
  if (!time) return {body, BadRequest("timestamp is not a number")};
  const int64_t now = ServiceNow(call, options);
  // Both ends are accepted: with the clock at 10000, timestamps from 9700 to 10300 pass. The slack
  // is added to the service's time and not to the client's number, so an extreme timestamp cannot
  // overflow the sum.
  if (*time < now - kClockSlack || *time > now + kClockSlack)
    return {body, Refusal(code::kClientRefused, "the timestamp is too far from the service's clock")};

  // The signed text is joined with bars. For findTotalRank with needSelfRank true, page 1 and size
  // 20 it reads SECRET|trovix3d|trovix3d|true|1|ID|20|TIME|UID. With an addition, that goes
  // between the two product names, and a head follows the second.
  std::string text = options.clientSecret + "|" + std::string(kProduct);
  if (withAddition) {
    const auto addition = Element(body, "addition");
    if (!addition) return {body, BadRequest("addition is missing")};
    text += "|" + *addition;
  }
  text += "|" + std::string(kProduct);
  // An absent or empty head adds neither a value nor a bar, so the client must leave out both when
  // it signs.
  if (withAddition)
    if (const auto head = Element(body, "head"); head && !head->empty()) text += "|" + *head;
  // The order of the fields is part of the signature, so reordering a handler's list breaks its
  // clients. Listing a field also makes it mandatory. The id and the time are taken from the
  // headers even if the body has members of those names.
  for (const char* field : fields) {
    const std::string_view name = field;
    const auto value = name == "requestId" ? std::optional(requestId)
                       : name == "timestamp" ? std::optional(timestamp)
                                             : Element(body, field);
    if (!value) return {body, BadRequest(std::string(field) + " is missing or of the wrong type")};
    text += "|" + *value;
  }
  // With no secret configured every signed request is refused, since a text built on an empty
  // secret could be signed by anyone.
  if (options.clientSecret.empty() || !SameSecret(Digest(text), call.Header("sign")))
    return {body, Refusal(code::kClientRefused, "wrong sign")};
  // This comes last so that a request refused above does not use up its id. A request that its
  // handler later refuses for its values has already used it, and needs a new id to try again.
  if (!seen.Admit(requestId, now)) return {body, Refusal(code::kClientRefused, "repeated requestId")};
  return checked;
}

// A star count: a whole number from 0 to kMaxWeight.
std::optional<int64_t> Weight(const json& value) {
  // is_number_integer is true for signed and unsigned numbers alike, so the two are told apart.
  // The unsigned value is compared before the cast; otherwise one beyond the signed range could
  // turn negative.
  if (value.is_number_unsigned() && value.get<uint64_t>() <= static_cast<uint64_t>(kMaxWeight))
    return static_cast<int64_t>(value.get<uint64_t>());
  if (value.is_number_integer() && !value.is_number_unsigned() && value.get<int64_t>() >= 0 &&
      value.get<int64_t>() <= kMaxWeight)
    return value.get<int64_t>();
  return std::nullopt;
}

json BeyondShownRows() {
  return BadRequest("the page starts below the first " + std::to_string(Ranks::kShownRows) + " rows of the board");
}

// Both bounds are included. The value is compared in 64 bits before it is narrowed, as 4294967297
// could otherwise become page 1.
std::optional<int> Paging(const json& body, const char* key, int low, int high) {
  const auto it = body.find(key);
  if (it == body.end() || !it->is_number_integer()) return std::nullopt;
  const int64_t value = it->get<int64_t>();
  if (value < low || value > high) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

void AddRankRoutes(Router& router, const Options& options, Accounts& accounts, Ranks& ranks, SeenRequests& seen) {
  router.Post("/rank/api/v1/app/upRank", [&options, &accounts, &ranks, &seen](const Call& call) {
    const Checked checked = CheckSigned(
        call, options, seen,
        {"monthWeight", "name", "needRank", "requestId", "timestamp", "totalWeight", "uid", "weekWeight"}, true);
    if (checked.refusal) return *checked.refusal;
    const json& body = checked.body;
    const std::string uid = body["uid"].get<std::string>();
    constexpr std::string_view kScheme = "Bearer ";
    const std::string authorization = call.Header("Authorization");
    const auto owner = authorization.starts_with(kScheme)
                           ? accounts.UserOf(authorization.substr(kScheme.size()), call.Now())
                           : std::nullopt;
    // The signature speaks for the client and the token for the player; uid must match the token's
    // owner, so a player cannot upload under another's uid.
    if (!owner || *owner != uid) return Refusal(code::kTokenInvalid, "the token is not uid's");
    Ranks::Upload upload;
    // The signature check accepts numbers and flags too, so a name of 5 gets this far and must be
    // stopped before it is read as a text.
    if (!body["name"].is_string() || !body["addition"].is_string())
      return BadRequest("name and addition must be texts");
    upload.name = body["name"].get<std::string>();
    if (const auto fault = NameFault("name", upload.name, kPlayerNameLength)) return BadRequest(*fault);
    upload.addition = body["addition"].get<std::string>();
    if (upload.addition.size() > kAdditionBytes) return BadRequest("addition is longer than 256 bytes");
    const auto month = Weight(body["monthWeight"]), total = Weight(body["totalWeight"]);
    if (!month || !total) return BadRequest("the weights must be whole numbers from 0 to 2147483647");
    upload.monthWeight = *month;
    upload.totalWeight = *total;
    // The month and the time of the upload come from the same reading, so they cannot fall on
    // either side of a month's end.
    const int64_t now = ServiceNow(call, options);
    return Success(ranks.Up(uid, MonthOf(now), upload, now));
  });
  router.Post("/rank/api/v1/app/findRank", [&options, &ranks, &seen](const Call& call) {
    const Checked checked = CheckSigned(
        call, options, seen, {"needSelfRank", "page", "recent", "requestId", "size", "timestamp", "uid"}, false);
    if (checked.refusal) return *checked.refusal;
    const auto page = Paging(checked.body, "page", 1, 1'000'000), size = Paging(checked.body, "size", 1, 100);
    const auto recent = Paging(checked.body, "recent", 1, 12);
    if (!page || !size || !recent) return BadRequest("page, size or recent is out of range");
    // page and size must be in range before this call, which dereferences both.
    if (!Ranks::StartsInShownRows(*page, *size)) return BeyondShownRows();
    const int64_t now = ServiceNow(call, options);
    return Success(ranks.FindMonth(checked.body["uid"].get<std::string>(), MonthOf(now), *recent, *page, *size, now));
  });
  router.Post("/rank/api/v1/app/findTotalRank", [&options, &ranks, &seen](const Call& call) {
    const Checked checked =
        CheckSigned(call, options, seen, {"needSelfRank", "page", "requestId", "size", "timestamp", "uid"}, false);
    if (checked.refusal) return *checked.refusal;
    const auto page = Paging(checked.body, "page", 1, 1'000'000), size = Paging(checked.body, "size", 1, 100);
    if (!page || !size) return BadRequest("page or size is out of range");
    if (!Ranks::StartsInShownRows(*page, *size)) return BeyondShownRows();
    return Success(ranks.FindTotal(checked.body["uid"].get<std::string>(), *page, *size));
  });
  router.Get("/common/GetMonthIssue", [&options](const Call& call) {
    // An empty serviceToken in the options means that the header is not asked for.
    if (!options.serviceToken.empty() && !SameSecret(call.Header("CommonServiceToken"), options.serviceToken))
      return Refusal(code::kClientRefused, "wrong service token");
    json reply = Success(MonthOf(ServiceNow(call, options)));
    // The reply carries an empty msg, whatever Success put there.
    reply["msg"] = "";
    return reply;
  });
}

}  // namespace server
