/*
 * Checks the cached team state: how the player's standing follows from the team and its member
 * list, which lists are accepted as the player's own, and how a kicked member is removed. No
 * requests are made; tests fill the cache's public fields directly.
 */
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/db.h"
#include "data/records/account.h"
#include "online/team/team_data_mgr.h"
#include "support/headless_engine.h"

namespace online {
namespace {

using namespace TradeUnion;

MemberInfo Member(const std::string& userId, const std::string& teamId, bool isLeader = false) {
  MemberInfo member;
  member.userId = userId;
  member.projection.Team.TeamId = teamId;
  member.projection.Team.IsLeader = isLeader;
  return member;
}

class TeamDataMgrTest : public testing::Test {
 protected:
  // The user id "me" decides which member entry counts as the player's own.
  TeamDataMgrTest() {
    data::DB::Init();
    data::DataManager::I().LoadLocalData();
    data::DB::Account().SetUserid("me");
  }

  testing_support::HeadlessEngine game;
  // Declared after the engine, so the instance is fetched while the engine exists.
  TeamDataMgr& cache = TeamDataMgr::I();
};

TEST_F(TeamDataMgrTest, StartsEmptyAndTellsThePlayersStanding) {
  EXPECT_FALSE(cache.MyTeamInfo || cache.MyTeamMemberInfos || cache.CurKickUserId);
  EXPECT_TRUE(cache.MyBoardsInfos.empty());
  EXPECT_EQ(cache.GetTeamStatusType(), TeamStatusType::NoTeam);

  cache.MyTeamInfo.emplace().id = "t";
  EXPECT_EQ(cache.GetTeamStatusType(), TeamStatusType::Member);  // no member list yet
  // "Me" differs from "me" only in case, so neither leader here is the player.
  cache.MyTeamMemberInfos = {Member("Me", "t", true), Member("other", "t", true)};
  EXPECT_FALSE(cache.GetMyMemberInfo());  // ids match exactly
  EXPECT_FALSE(cache.IsLeader());
  cache.MyTeamMemberInfos->push_back(Member("me", "t", true));
  // The result points into the list itself, so a later push_back may invalidate it.
  EXPECT_EQ(cache.GetMyMemberInfo(), &cache.MyTeamMemberInfos->back());
  EXPECT_EQ(cache.GetTeamStatusType(), TeamStatusType::Leader);
}

// Without a team of one's own no list is accepted; with one, an empty list, a null pointer or
// another team's members are still refused.
TEST_F(TeamDataMgrTest, ChecksMemberListsAndRemovesTheKickedMember) {
  const std::vector<MemberInfo> mine = {Member("a", "t")}, theirs = {Member("a", "u")}, none;
  EXPECT_FALSE(cache.IsMyTeamMemberInfos(&mine));
  cache.MyTeamInfo.emplace().id = "t";
  EXPECT_TRUE(cache.IsMyTeamMemberInfos(&mine));
  EXPECT_FALSE(cache.IsMyTeamMemberInfos(&theirs));
  EXPECT_FALSE(cache.IsMyTeamMemberInfos(&none));
  EXPECT_FALSE(cache.IsMyTeamMemberInfos(nullptr));

  cache.CurKickUserId = "b";
  EXPECT_FALSE(cache.RemoveKickMember());
  // Only one of the two "b" entries goes, leaving two of three.
  cache.MyTeamMemberInfos = {Member("a", "t"), Member("b", "t"), Member("b", "t")};
  EXPECT_TRUE(cache.RemoveKickMember());
  EXPECT_EQ(cache.MyTeamMemberInfos->size(), 2u);
  cache.CurKickUserId = "c";
  EXPECT_FALSE(cache.RemoveKickMember());
}

}  // namespace
}  // namespace online
