#pragma once
// The player's own team, its members and its board, as the team screens last loaded them. Memory only.
#include <optional>
#include <string>
#include <vector>

#include "online/team/team_records.h"

namespace online {

enum class TeamStatusType { NoTeam = 0, Leader = 1, Member = 2 };

class TeamDataMgr {
 public:
  static TeamDataMgr& I();

  // The screens set these from the replies they handle; no rule applies when they are set.
  std::optional<TradeUnion::TeamInfo> MyTeamInfo;
  std::optional<std::vector<TradeUnion::MemberInfo>> MyTeamMemberInfos;
  std::vector<TradeUnion::BoardsInfo> MyBoardsInfos;
  std::optional<std::string> CurKickUserId;

  // The member with the player's user id (exact), or null.
  const TradeUnion::MemberInfo* GetMyMemberInfo() const;
  bool IsLeader() const;
  TeamStatusType GetTeamStatusType() const;
  // The list is of the player's team: its first member's team id is MyTeamInfo's.
  bool IsMyTeamMemberInfos(const std::vector<TradeUnion::MemberInfo>* list) const;
  // Removes the first member whose id is CurKickUserId; false when none is.
  bool RemoveKickMember();
};

}  // namespace online
