/*
 * Declares the client that the team pages use, together with the keys under which its replies are
 * announced. A page listens on a key, calls the matching operation and gets the result through its
 * listener, as the operations themselves return nothing. Some reads take the key from the caller,
 * so that two pages can ask for the same data and each hear its own reply.
 */
#pragma once
// Every team operation but the two shared reads. The team pages reach it as TeamHttpMgr::I().
#include <string>
#include <vector>

#include "online/team/latest_instance.h"
#include "online/team/share_http_mgr.h"

namespace online {

// Creation and destruction keep LatestInstance in step, so I() does not hand out a destroyed
// client.
class TeamHttpMgr : public ShareHttpMgr {
 public:
  // The name for the persistent object that I() falls back on when no client is alive.
  static constexpr const char* kPersistentName = "TeamHttpMgr";

  // Each key must differ from the others: a reply is told apart by its key alone, and two
  // operations sharing one would reach each other's listeners with a record of another type. This
  // key is not used by the class itself; a page passes it to GetMyTeam.
  static constexpr const char* GETMYTEAMKEY = "TeamHttp_GetMyTeam";
  static constexpr const char* GETENERGYKEY = "TeamHttp_GetEnergy";
  static constexpr const char* GETTEAMSKEY = "TeamHttp_GetTeams";
  static constexpr const char* SEARCHKEY = "TeamHttp_Search";
  // For callers to pass to GetTeamMembers, which has no fixed key.
  static constexpr const char* GETTEAMMEMBERSKEY = "TeamHttp_GetTeamMembers";
  static constexpr const char* CREATETEAMKEY = "TeamHttp_CreateTeam";
  static constexpr const char* EDITTEAMKEY = "TeamHttp_EditTeam";
  static constexpr const char* JOINTEAMKEY = "TeamHttp_JoinTeam";
  static constexpr const char* LEAVETEAMKEY = "TeamHttp_LeaveTeam";
  static constexpr const char* KICKTEAMKEY = "TeamHttp_KickTeam";
  static constexpr const char* GETJOINTEAMAPPLIESKEY = "TeamHttp_GetJoinTeamApplies";
  static constexpr const char* AGREEJOINTEAMAPPLYKEY = "TeamHttp_AgreeJoinTeamApply";
  static constexpr const char* REJECTJOINTEAMAPPLYKEY = "TeamHttp_RejectJoinTeamApply";
  // For callers to pass to GetBoards, which has no fixed key.
  static constexpr const char* GETBOARDSKEY = "TeamHttp_GetBoards";
  static constexpr const char* ASKENERGYKEY = "TeamHttp_AskEnergy";
  static constexpr const char* ENERGYHELPKEY = "TeamHttp_EnergyHelp";
  static constexpr const char* GETLASTREQUESTINGENERGYKEY = "TeamHttp_GetLastRequestingEnergy";
  static constexpr const char* CHAT = "TeamHttp_Chat";
  static constexpr const char* ADDTEAMBOARDRECEIVER = "TeamHttp_AddTeamBoardReceiver";

  // The newest alive; with none, one on a persistent object.
  static TeamHttpMgr& I() { return LatestInstance<TeamHttpMgr>::I(); }

  void OnCreated() override;
  // Passes itself, so that the entry to clear is known even when a newer client exists.
  void OnDestroyed() override { LatestInstance<TeamHttpMgr>::Clear(this); }

  void GetTeams();
  // An empty name sends nothing.
  void VagueSearch(const std::string& name);
  // The reply is a list of MemberInfo under the given key, with at most `limit` entries asked for.
  void GetTeamMembers(const std::string& teamId, const std::string& key, int maxlvSort, int limit);
  void CreateTeam(const std::string& name, const std::string& badge, const std::string& desc, const std::string& type,
                  int requiredLevel);
  void EditTeam(const std::string& name, const std::string& badge, const std::string& desc, const std::string& type,
                int requiredLevel);
  void JoinTeam(const std::string& teamId);
  // maxlvSort is the direction of the sort on "User.maxlv", as in GetTeamMembers.
  void LeaveTeam(int maxlvSort);
  void KickTeam(const std::string& userId, const std::string& userName, int maxlvSort);
  void GetJoinTeamApplies();
  // The id is the GUID of an application, not the user id of the player who applied.
  void AgreeJoinTeamApply(const std::string& id);
  void RejectJoinTeamApply(const std::string& id);
  void GetBoards(const std::string& key);
  void Chat(const std::string& content);
  void AskEnergy();
  void EnergyHelp(const std::string& id);
  void GetLastRequestingEnergy();
  void AddReceiversInfo(const std::string& GUID);
};

}  // namespace online
