/*
 * Turns the team endpoints into calls on Teams. The get and post helpers wrap handlers in
 * Router::ForPlayer, which supplies the acting player, and post adds WithBody, which parses the
 * body and refuses one that is not an object. A handler checks the presence, type and length of
 * what it was sent where there is something to check, then returns the reply of one Teams method.
 * Founding a team also needs room in the storage and takes from two hourly allowances, returned
 * when no team is made. The ranking route accepts one fixed query shape.
 */
#include <charconv>
#include <functional>
#include <memory>

#include "engine/web/wire_json.h"
#include "foundation/http/service_code.h"
#include "server/options.h"
#include "server/rate_limiter.h"
#include "server/router.h"
#include "server/routes/routes.h"
#include "server/service_clock.h"
#include "server/storage.h"
#include "server/team_rules.h"
#include "server/teams.h"
#include "server/text_rules.h"

namespace server {
namespace {

using nlohmann::json;
namespace code = foundation::service_code;

constexpr int kMaxMembersListed = 50;

json BadRequest(const std::string& message) { return Refusal(code::kBadRequest, message); }

using Fault = std::optional<std::string>;

// The first of the faults, if any.
Fault FirstFault(std::initializer_list<Fault> faults) {
  // The caller's braced list has evaluated all the checks by now, so the order decides which
  // message is reported and not which checks run.
  for (const Fault& fault : faults)
    if (fault) return fault;
  return std::nullopt;
}

// A request's `UserName`: the service names players from their saves, but it still takes no more than a name.
Fault UserNameFault(const std::string& name) { return NameFault("UserName", name, kPlayerNameLength, true); }

// A request body's members. A text member that is null reads as empty where `nullable`.
class Body {
 public:
  explicit Body(const std::string& text) : value_(engine::wire_json::Parse(text)) {}

  bool IsObject() const { return value_.is_object(); }
  bool Has(const char* key) const { return IsObject() && value_.contains(key); }
  std::optional<std::string> Text(const char* key, bool nullable = false) const {
    if (!IsObject()) return std::nullopt;
    const auto it = value_.find(key);
    // A missing member is treated like a null one: empty where nullable, nothing otherwise. A
    // member of another type, such as a number, gives nothing in both cases.
    if (it == value_.end()) return nullable ? std::optional<std::string>("") : std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (nullable && it->is_null()) return "";
    return std::nullopt;
  }
  std::optional<int64_t> Integer(const char* key) const {
    // contains comes first because operator[] on a const json must not be given a missing key. A
    // number written as 3.0 is not an integer here and gives nothing.
    if (!IsObject() || !value_.contains(key) || !value_[key].is_number_integer()) return std::nullopt;
    return value_[key].get<int64_t>();
  }
  // Nothing unless every element is a text.
  std::optional<std::vector<std::string>> Texts(const char* key) const {
    // An empty list passes and gives an empty vector, so a caller that needs an element must test
    // for that itself.
    if (!Has(key) || !value_[key].is_array()) return std::nullopt;
    std::vector<std::string> texts;
    for (const json& element : value_[key]) {
      if (!element.is_string()) return std::nullopt;
      texts.push_back(element.get<std::string>());
    }
    return texts;
  }

 private:
  json value_;
};

// The description may be missing or null and then reads as empty; the other four must be present.
// Control characters leave the description before TeamFieldsFault sees it, so they do not count
// against it.
std::optional<Teams::TeamFields> ReadTeamFields(const Body& body) {
  const auto name = body.Text("name"), badge = body.Text("badge"), type = body.Text("type");
  const auto description = body.Text("description", true);
  const auto level = body.Integer("requiredLevel");
  if (!name || !badge || !type || !description || !level) return std::nullopt;
  // The values are matched to the members by position, and four of them are texts, so a swapped
  // pair would still compile.
  return Teams::TeamFields{*name, *badge, WithoutControlCharacters(*description), *type, *level};
}

using TeamsCall = std::function<json(const Call&, const std::string& actor, const Body& body)>;

// Replies 400 to a body that is not an object.
Router::PlayerHandler WithBody(TeamsCall handler) {
  return [handler = std::move(handler)](const Call& call, const std::string& actor) {
    // The Body lives until the handler returns, so a handler must not keep a reference to it.
    const Body body(call.Body());
    if (!body.IsObject()) return BadRequest("the body is not a JSON object");
    return handler(call, actor, body);
  };
}

// The member query has one fixed shape; nothing of the request reaches a statement but the bound team id.
std::optional<std::string> MemberQueryTeam(const Call& call) {
  const json query = engine::wire_json::Parse(call.Parameter("query"));
  // The query {"Team.TeamId": "abc"} gives "abc". The key is one literal name with a dot in it,
  // not a path into nested objects. The size test refuses a second condition instead of ignoring
  // it.
  if (!query.is_object() || query.size() != 1 || !query.contains("Team.TeamId") || !query["Team.TeamId"].is_string())
    return std::nullopt;
  return query["Team.TeamId"].get<std::string>();
}

bool IsMemberProjection(const std::string& text) {
  const json projection = engine::wire_json::Parse(text);
  // The projection must hold exactly these five members, each with the value 1; a missing or
  // additional one is refused. The order of the members does not matter to the comparison. The
  // value is built at the first call and reused.
  static const json kProjection = {
      {"Account.name", 1}, {"Account.photoUrl", 1}, {"User.sumStar", 1}, {"User.maxlv", 1}, {"Team", 1}};
  return projection.is_object() && projection == kProjection;
}

std::optional<Teams::LevelOrder> MemberSort(const std::string& text) {
  const json sort = engine::wire_json::Parse(text);
  if (!sort.is_object() || sort.size() != 1 || !sort.contains("User.maxlv")) return std::nullopt;
  const json& order = sort["User.maxlv"];
  // json compares numbers by value, so 1.0 passes as 1, while true and "1" do not.
  if (order == 1 || order == -1) return order.get<int>();
  return std::nullopt;
}

std::optional<int> MemberLimit(const std::string& text) {
  int limit = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
  // The whole text must be a number from 1 to 50: "50" passes, while "0", "51", "10x" and an empty
  // text do not. A number too large for an int sets the error.
  if (error != std::errc() || end != text.data() + text.size() || limit < 1 || limit > kMaxMembersListed)
    return std::nullopt;
  return limit;
}

// The teams that one account and one address may found in an hour; only those made count.
class Foundings {
 public:
  explicit Foundings(const Options& options)
      : byAccount_(options.accountTeams, std::chrono::hours(1)),
        byAddress_(options.addressTeams, std::chrono::hours(1)) {}

  // Gives nothing when both allowances were taken, or the refusal when neither stays taken. If the
  // address has none left, the account's is returned first, so an account with one founding left
  // keeps it.
  std::optional<json> Take(const std::string& actor, const std::string& address) {
    const auto now = RateLimiter::Clock::now();
    if (!byAccount_.Allow(actor, now)) return Refusal(code::kTooMany, "too many teams founded; try again in an hour");
    if (byAddress_.Allow(address, now)) return std::nullopt;
    byAccount_.GiveBack(actor);
    return Refusal(code::kTooMany, "too many teams founded from this address; try again in an hour");
  }
  // To be called once for a Take that gave no refusal but led to no team, with the same actor and
  // address, or the wrong counts go down.
  void GiveBack(const std::string& actor, const std::string& address) {
    byAccount_.GiveBack(actor);
    byAddress_.GiveBack(address);
  }

 private:
  RateLimiter byAccount_, byAddress_;
};

}  // namespace

void AddTeamRoutes(Router& router, const Options& options, Teams& teams, const Storage& storage) {
  // This helper and the next refer to the router but are used just while the routes are added; the
  // handlers do not hold them.
  const auto get = [&router](const std::string& path, Router::PlayerHandler handler) {
    router.Get(path, router.ForPlayer(std::move(handler)));
  };
  const auto post = [&router](const std::string& path, TeamsCall handler) {
    router.Post(path, router.ForPlayer(WithBody(std::move(handler))));
  };
  // Handlers keep a copy of this function, which holds a reference to the options; those must
  // therefore outlive the routes.
  const auto now = [&options](const Call& call) { return ServiceNow(call, options); };

  get("/team/GetMyTeam", [&teams](const Call&, const std::string& actor) { return teams.GetMyTeam(actor); });
  get("/team/GetTeams", [&teams](const Call& call, const std::string& actor) {
    const std::string name = call.Parameter("name");
    // The limit counts code points, so an accented letter of two bytes counts as one. A name for
    // which CodePoints gives no length is refused, and an empty name passes.
    const auto length = CodePoints(name);
    if (!length || *length > kTeamNameLength) return BadRequest("name may have 20 characters");
    return teams.GetTeams(actor, name);
  });
  get("/team/GetJoinTeamApplies",
      [&teams](const Call&, const std::string& actor) { return teams.GetJoinTeamApplies(actor); });
  get("/team/GetBoards", [&teams](const Call&, const std::string& actor) { return teams.GetBoards(actor); });
  get("/team/GetLastRequestingLift", [&teams, now](const Call& call, const std::string& actor) {
    return teams.GetLastRequestingLift(actor, now(call));
  });
  get("/team/GetLives", [&teams](const Call&, const std::string& actor) { return teams.GetLives(actor); });

  // The counters must outlive this function and be the same for all copies of the handler, since a
  // std::function copies what it holds; hence the shared pointer.
  const auto foundings = std::make_shared<Foundings>(options);
  // Both routes take the same fields and checks, so one handler serves them and the flag chooses
  // the path.
  for (const bool create : {true, false})
    post(create ? "/team/CreateTeam" : "/team/UpdateTeam",
         [&teams, &storage, foundings, now, create](const Call& call, const std::string& actor, const Body& body) {
           const auto fields = ReadTeamFields(body);
           if (!fields) return BadRequest("name, badge, description, type and requiredLevel are needed");
           if (const auto fault = TeamFieldsFault(*fields)) return BadRequest(*fault);
           // An update leaves here, so neither a full storage nor the founding allowances hold
           // back changes to an existing team.
           if (!create) return teams.UpdateTeam(actor, *fields);
           // Tested before the allowances are taken, so that a full service does not use them up.
           if (!storage.TakesNewcomers())
             return Refusal(code::kStorageFull, "the service is full: it takes no new teams for now");
           if (const auto refusal = foundings->Take(actor, call.Address())) return *refusal;
           json reply = teams.CreateTeam(actor, *fields, now(call));
           // CreateTeam can still refuse after the allowances were taken; a code other than
           // success means that no team was made.
           if (reply["code"] != code::kSuccess) foundings->GiveBack(actor, call.Address());
           return reply;
         });
  post("/team/JoinTeam", [&teams, now](const Call& call, const std::string& actor, const Body& body) {
    const auto teamId = body.Text("TeamId"), userName = body.Text("UserName", true);
    if (!teamId || !userName) return BadRequest("TeamId is needed");
    // Both values are dereferenced while the list is built, so the test for missing members has to
    // come before it.
    if (const Fault fault = FirstFault({IdFault("TeamId", *teamId), UserNameFault(*userName)}))
      return BadRequest(*fault);
    // A missing member compares unequal to the text and is refused like a wrong one.
    if (body.Text("RequiredLevelField") != "User.maxlv") return BadRequest("RequiredLevelField must be User.maxlv");
    return teams.JoinTeam(actor, *teamId, now(call));
  });
  post("/team/LeaveTeam", [&teams, now](const Call& call, const std::string& actor, const Body& body) {
    // A missing sort, or one that is not a text, is handed to LeaderSort as an empty text, so
    // there is one refusal for all unusable sorts.
    const auto order = LeaderSort(body.Text("AlternateLeaderSort").value_or(""));
    const auto userName = body.Text("UserName", true);
    if (!order || !userName) return BadRequest("AlternateLeaderSort must sort by User.maxlv");
    if (const Fault fault = UserNameFault(*userName)) return BadRequest(*fault);
    return teams.LeaveTeam(actor, *order, now(call));
  });
  post("/team/KickTeam", [&teams, now](const Call& call, const std::string& actor, const Body& body) {
    const auto order = LeaderSort(body.Text("AlternateLeaderSort").value_or(""));
    const auto userId = body.Text("UserId"), userName = body.Text("UserName", true);
    if (!order || !userId || !userName) return BadRequest("UserId and an AlternateLeaderSort by User.maxlv are needed");
    if (const Fault fault = FirstFault({IdFault("UserId", *userId), UserNameFault(*userName)}))
      return BadRequest(*fault);
    return teams.KickTeam(actor, *userId, *order, now(call));
  });
  post("/team/AgreeJoinTeamApply", [&teams, now](const Call& call, const std::string& actor, const Body& body) {
    const auto guid = body.Text("GUID");
    if (!guid) return BadRequest("GUID is needed");
    // The id's form is checked before Teams sees it, here and in the other handlers that take an
    // id.
    if (const Fault fault = IdFault("GUID", *guid)) return BadRequest(*fault);
    return teams.AgreeJoinTeamApply(actor, *guid, now(call));
  });
  post("/team/RejectJoinTeamApply", [&teams](const Call&, const std::string& actor, const Body& body) {
    const auto guid = body.Text("GUID");
    if (!guid) return BadRequest("GUID is needed");
    if (const Fault fault = IdFault("GUID", *guid)) return BadRequest(*fault);
    return teams.RejectJoinTeamApply(actor, *guid);
  });
  post("/team/CreateTeamBoard", [&teams, now](const Call& call, const std::string& actor, const Body& body) {
    const auto userName = body.Text("UserName", true);
    auto content = body.Text("Content");
    // Control characters go before the length is counted, so a message made up of nothing else
    // becomes empty and is refused, and they take none of the 200 characters.
    if (content) content = WithoutControlCharacters(*content);
    if (body.Text("Type") != "Chat") return BadRequest("Type must be Chat");
    // Missing content and content without a countable length both leave this empty, so one test
    // below refuses the two.
    const auto length = content ? CodePoints(*content) : std::nullopt;
    if (!userName || !length || *length == 0 || *length > kChatLength)
      return BadRequest("Content must have 1 to 200 characters");
    if (const Fault fault = UserNameFault(*userName)) return BadRequest(*fault);
    return teams.Chat(actor, *content, now(call));
  });
  post("/team/AskLive", [&teams, now](const Call& call, const std::string& actor, const Body& body) {
    // Unlike a chat message, the content may be missing, null or empty here; it is held to the
    // chat length but not passed on.
    const auto userName = body.Text("UserName", true), content = body.Text("Content", true);
    if (body.Text("Type") != "RequestingLife" || !userName || !content) return BadRequest("Type must be RequestingLife");
    const auto length = CodePoints(*content);
    if (!length || *length > kChatLength) return BadRequest("Content may have 200 characters");
    if (const Fault fault = UserNameFault(*userName)) return BadRequest(*fault);
    return teams.AskLive(actor, now(call));
  });
  post("/team/Help", [&teams, now](const Call& call, const std::string& actor, const Body& body) {
    const auto guid = body.Text("GUID"), userName = body.Text("UserName", true);
    if (!guid || !userName) return BadRequest("GUID is needed");
    if (const Fault fault = FirstFault({IdFault("GUID", *guid), UserNameFault(*userName)})) return BadRequest(*fault);
    return teams.Help(actor, *guid, now(call));
  });
  post("/team/AddTeamBoardReceiver", [&teams](const Call&, const std::string& actor, const Body& body) {
    const auto guid = body.Text("GUID");
    if (!guid) return BadRequest("GUID is needed");
    if (const Fault fault = IdFault("GUID", *guid)) return BadRequest(*fault);
    return teams.AddTeamBoardReceiver(actor, *guid);
  });
  post("/team/ReceiveLive", [&teams](const Call&, const std::string& actor, const Body& body) {
    // The two are equal when both members are present or both absent, and either case is refused.
    // A null member counts as present, so a null GUID beside a GUIDS list is refused too.
    if (body.Has("GUID") == body.Has("GUIDS")) return BadRequest("one of GUID and GUIDS is needed");
    const auto one = body.Text("GUID");
    // A single GUID becomes a list of one, so that the rest handles one form. If GUID is there but
    // is not a text, GUIDS is absent, the list is empty and the next line refuses it.
    const auto guids = one ? std::optional(std::vector{*one}) : body.Texts("GUIDS");
    if (!guids || guids->empty()) return BadRequest("GUID must be a text and GUIDS a list of texts");
    if (guids->size() > kGiftsPerReceive) return BadRequest("GUIDS may name 100 gifts");
    // All ids are checked before the call, so one malformed id refuses the request before any gift
    // is received.
    for (const std::string& guid : *guids)
      if (const Fault fault = IdFault("GUID", guid)) return BadRequest(*fault);
    return teams.ReceiveLive(actor, *guids);
  });

  get("/ranking/get", [&teams](const Call& call, const std::string&) {
    const auto teamId = MemberQueryTeam(call);
    const auto order = MemberSort(call.Parameter("sort"));
    const auto limit = MemberLimit(call.Parameter("limit"));
    // The parameters are parsed independently and share one reply, which does not say which of
    // them failed.
    if (!teamId || !order || !limit || !IsMemberProjection(call.Parameter("projection")))
      return BadRequest("only the team member query is served");
    if (const Fault fault = IdFault("Team.TeamId", *teamId)) return BadRequest(*fault);
    return teams.Members(*teamId, *order, *limit);
  });
}

}  // namespace server
