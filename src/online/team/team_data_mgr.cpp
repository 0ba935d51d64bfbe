/*
 * Works out the player's place in the team from what the screens stored, and drops a kicked member
 * from the stored list. Leadership comes from the player's own entry in the member list, plain
 * membership from MyTeamInfo.
 */
#include "online/team/team_data_mgr.h"

#include <algorithm>

#include "data/db.h"
#include "data/records/account.h"
#include "engine/services.h"

namespace online {

using TradeUnion::MemberInfo;

TeamDataMgr& TeamDataMgr::I() { return engine::Service<TeamDataMgr>(); }

// The pointer leads into MyTeamMemberInfos: do not keep it across an erase or a newly loaded list.
const MemberInfo* TeamDataMgr::GetMyMemberInfo() const {
  if (!MyTeamMemberInfos) return nullptr;
  const std::string me = data::DB::Account().Userid();
  const auto found = std::ranges::find(*MyTeamMemberInfos, me, &MemberInfo::userId);
  return found == MyTeamMemberInfos->end() ? nullptr : &*found;
}

bool TeamDataMgr::IsLeader() const {
  const MemberInfo* me = GetMyMemberInfo();
  return me && me->projection.Team.IsLeader;
}

// Only the member list carries IsLeader, so a leader counts as Member until that list is loaded.
TeamStatusType TeamDataMgr::GetTeamStatusType() const {
  if (IsLeader()) return TeamStatusType::Leader;
  return MyTeamInfo ? TeamStatusType::Member : TeamStatusType::NoTeam;
}

// False for a null or empty list, and while no team is loaded.
bool TeamDataMgr::IsMyTeamMemberInfos(const std::vector<MemberInfo>* list) const {
  return list && !list->empty() && MyTeamInfo && list->front().projection.Team.TeamId == MyTeamInfo->id;
}

bool TeamDataMgr::RemoveKickMember() {
  if (!MyTeamMemberInfos || !CurKickUserId) return false;
  const auto found = std::ranges::find(*MyTeamMemberInfos, *CurKickUserId, &MemberInfo::userId);
  if (found == MyTeamMemberInfos->end()) return false;
  MyTeamMemberInfos->erase(found);
  return true;
}

}  // namespace online
