/*
 * Turns each team operation into one GET or POST to the team service and returns at once. The
 * reply arrives later under the operation's key, read as a typed record, a list of records or a
 * bare code, depending on the reader passed along. Reads put their arguments in the URL, and
 * changes put them in a JSON body. OnCreated makes the object the current instance and applies the
 * team's connection settings.
 */
#include "online/team/team_http_mgr.h"

#include "data/db.h"
#include "data/records/account.h"
#include "engine/log.h"
#include "engine/web/url.h"
#include "foundation/text/format.h"

namespace online {
namespace {

using nlohmann::ordered_json;
using namespace TradeUnion;

std::string UserName() { return data::DB::Account().GetName(); }

// Creating and editing send the same five fields, so both build their body here. The JSON library
// reads a braced list of pairs that each start with a text as an object, not as an array.
ordered_json TeamFields(const std::string& name, const std::string& badge, const std::string& desc,
                        const std::string& type, int requiredLevel) {
  return {{"name", name}, {"badge", badge}, {"description", desc}, {"type", type}, {"requiredLevel", requiredLevel}};
}

// A text and not a JSON object: it travels as a single string inside the body, with the field name
// in single quotes.
std::string LeaderSort(int maxlvSort) { return foundation::Format("{{'User.maxlv':{0}}}", maxlvSort); }

}  // namespace

// The base class is set up first; after that the object can be found through I().
void TeamHttpMgr::OnCreated() {
  ShareHttpMgr::OnCreated();
  LatestInstance<TeamHttpMgr>::Set(this);
  UseTeamSettings();
}

void TeamHttpMgr::GetTeams() { SendGet("/team/GetTeams", GETTEAMSKEY, Listed<TeamInfo>()); }

void TeamHttpMgr::VagueSearch(const std::string& name) {
  if (name.empty()) return engine::Log::Error("vague search name cannot empty!");
  // Escaped, so that a character such as "&" or a space in the name cannot end or split the
  // parameter.
  SendGet("/team/GetTeams?name=" + engine::url::Escape(name), SEARCHKEY, Listed<TeamInfo>());
}

// The members come from the general ranking query, not from a team path: the team id is the
// filter, and the caller picks the order by level and the largest number of entries. The caller's
// key lets several screens load members without taking each other's replies.
void TeamHttpMgr::GetTeamMembers(const std::string& teamId, const std::string& key, int maxlvSort, int limit) {
  const ordered_json query = {{"Team.TeamId", teamId}};
  // Names the parts of a member that the reply should carry; they match what
  // MemberInfo::Projection reads.
  const ordered_json projection = {
      {"Account.name", 1}, {"Account.photoUrl", 1}, {"User.sumStar", 1}, {"User.maxlv", 1}, {"Team", 1}};
  const ordered_json sort = {{"User.maxlv", maxlvSort}};
  // Each JSON part is written compactly and then escaped on its own, since its quotes and braces
  // may not stand bare in a URL. The "&" and "=" between the parts stay unescaped because they
  // separate the parameters.
  const std::string target = "/ranking/get?query=" + engine::url::Escape(Compact(query)) +
                             "&projection=" + engine::url::Escape(Compact(projection)) +
                             "&sort=" + engine::url::Escape(Compact(sort)) + "&limit=" + std::to_string(limit);
  // The one read in this class that asks for the content type header.
  SendGet(target, key, Listed<MemberInfo>(), true);
}

void TeamHttpMgr::CreateTeam(const std::string& name, const std::string& badge, const std::string& desc,
                             const std::string& type, int requiredLevel) {
  SendPost("/team/CreateTeam", TeamFields(name, badge, desc, type, requiredLevel), CREATETEAMKEY, Typed<TeamInfo>());
}

void TeamHttpMgr::EditTeam(const std::string& name, const std::string& badge, const std::string& desc,
                           const std::string& type, int requiredLevel) {
  SendPost("/team/UpdateTeam", TeamFields(name, badge, desc, type, requiredLevel), EDITTEAMKEY, Typed<TeamInfo>());
}

// Names the field that the required level is to be compared with, the same "User.maxlv" that the
// member query sorts by.
void TeamHttpMgr::JoinTeam(const std::string& teamId) {
  SendPost("/team/JoinTeam", {{"TeamId", teamId}, {"RequiredLevelField", "User.maxlv"}, {"UserName", UserName()}},
           JOINTEAMKEY, Plain());
}

// The sort tells the service how to order the members when another leader has to be picked.
void TeamHttpMgr::LeaveTeam(int maxlvSort) {
  SendPost("/team/LeaveTeam", {{"AlternateLeaderSort", LeaderSort(maxlvSort)}, {"UserName", UserName()}}, LEAVETEAMKEY,
           Plain());
}

// UserName is the caller's argument here, while joining and leaving send the player's own account
// name.
void TeamHttpMgr::KickTeam(const std::string& userId, const std::string& userName, int maxlvSort) {
  SendPost("/team/KickTeam",
           {{"UserId", userId}, {"UserName", userName}, {"AlternateLeaderSort", LeaderSort(maxlvSort)}}, KICKTEAMKEY,
           Plain());
}

void TeamHttpMgr::GetJoinTeamApplies() {
  SendGet("/team/GetJoinTeamApplies", GETJOINTEAMAPPLIESKEY, Listed<ApplyJoinTeamInfo>());
}

void TeamHttpMgr::AgreeJoinTeamApply(const std::string& id) {
  SendPost("/team/AgreeJoinTeamApply", {{"GUID", id}}, AGREEJOINTEAMAPPLYKEY, Plain());
}

void TeamHttpMgr::RejectJoinTeamApply(const std::string& id) {
  SendPost("/team/RejectJoinTeamApply", {{"GUID", id}}, REJECTJOINTEAMAPPLYKEY, Plain());
}

void TeamHttpMgr::GetBoards(const std::string& key) { SendGet("/team/GetBoards", key, Listed<BoardsInfo>()); }

void TeamHttpMgr::Chat(const std::string& content) {
  SendPost("/team/CreateTeamBoard", {{"UserName", UserName()}, {"Content", content}, {"Type", "Chat"}}, CHAT, Plain());
}

// Goes to the board as "RequestingLife", the text that GetInfoType reads back as RequestingEnergy.
void TeamHttpMgr::AskEnergy() {
  SendPost("/team/AskLive", {{"UserName", UserName()}, {"Content", ""}, {"Type", "RequestingLife"}}, ASKENERGYKEY,
           Plain());
}

void TeamHttpMgr::EnergyHelp(const std::string& id) {
  SendPost("/team/Help", {{"GUID", id}, {"UserName", UserName()}}, ENERGYHELPKEY, Plain());
}

void TeamHttpMgr::GetLastRequestingEnergy() {
  SendGet("/team/GetLastRequestingLift", GETLASTREQUESTINGENERGYKEY, Typed<ApplyEnergyInfo>());
}

void TeamHttpMgr::AddReceiversInfo(const std::string& GUID) {
  SendPost("/team/AddTeamBoardReceiver", {{"GUID", GUID}}, ADDTEAMBOARDRECEIVER, Plain());
}

}  // namespace online
