/*
 * Moves a settable clock through a small league schedule and checks how a season starts, is
 * joined, gains points, is settled and gives way to the next. A refresh starts a season and fills
 * the board, opponents then catch up by elapsed ticks, and settlement moves the rank, grants the
 * reward and lets the running season begin. The league manager is a singleton and its progress
 * lives in the player's star activity record, so tests set the clock and the record before they
 * call it. Further fixtures put a scripted server behind the opponents' names and the service
 * time, or run the shipped tables for six days.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "activities/install.h"
#include "activities/star_league/star_activity_http_manager.h"
#include "activities/star_league/star_activity_manager.h"
#include "data/config/activity_info_config.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/star_activity.h"
#include "data/records/user.h"
#include "data/sync/season_merge.h"
#include "engine/settings.h"
#include "foundation/events/event_subscriber.h"
#include "foundation/time/time_manager.h"
#include "screens/ports/home_entrances.h"
#include "support/committed.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/scripted_server.h"
#include "support/web_wait.h"

namespace activities {
namespace {

using data::DB;
using namespace testing_support;

// Three big ranks of three small ones each, lowest first, so a promotion from 1:3 leads to 2:1 and
// 3:3 is the top.
constexpr const char* kRanks =
    "1,1,a,a,1,s\n2,1,a,a,2,s\n3,1,a,a,3,s\n4,2,b,b,1,s\n5,2,b,b,2,s\n6,2,b,b,3,s\n7,3,c,c,1,s\n8,3,c,c,2,s\n"
    "9,3,c,c,3,s\n";

// Sets up a board of five, small enough to work out places, rewards and gains by hand.
class StarLeagueTest : public PlayerDataTest {
 protected:
  StarLeagueTest() {
    OpenShippedBundles();
    Install();
    // Periods of 25 hours from 2024-01-01 00:00 local: 24 hours of season, one of pause.
    InstallConfig<data::ActivityInfoConfig>("2,1,Star league,15,20240101000000,3600,86400,x\n");
    // With five places, the player meets four opponents. Places 1 and 2 promote, 4 and 5 demote,
    // and 3 keeps its rank. One growth tick lasts an hour, so a season of 24 hours has 24 ticks.
    auto& constants = EditConfig<StarActivityConst>();
    constants.AddPointTime = 3600;
    constants.LastJoinActivityTime = 7200;
    constants.StarActivityPlayerNumber = 5;
    constants.StarActivityRankLevelUp = 2;
    constants.StarActivityRankReduce = 4;
    InstallConfig<StarActivityRankConfig>(kRanks);
    InstallConfig<StarActivityRankLimitConfig>("1,1,1,,,\n");
    // The stages at the end, 3|10|1, are deliberately out of order; the brackets must come from
    // their sorted values.
    InstallConfig<StarActivityRewardConfig>("1,1,1,0:100,0:50,10:1|0:5,,,Box1,Box2,Box3,,,3|10|1\n");
    // The second column is the number of points from which a row applies. In the first row the
    // chance is 1 and the bounds 1 and 3 give a gain of 1 or 2, since the upper bound is not
    // reached.
    InstallConfig<StarActivityPointAddConfig>("1,0,1,1,3,,,\n2,100,1,5,6,,,\n3,300,1,7,8,,,\n");
    DB::User().SetMaxPassedLevel(20);
    // The manager is set up after the tables and the passed level are in place, so that it starts
    // from these values.
    League().InitData();
    League().UpdateRankConfig();
  }

  static StarActivityManager& League() { return StarActivityManager::Instance(); }
  static data::StarActivity& Record() { return DB::StarActivity(); }
  // Seconds into the given season, on the local clock.
  void SetSeason(int issue, int64_t seconds) {
    const auto start = foundation::DateTime(2024, 1, 1, 0, 0, 0, foundation::DateTimeKind::Local);
    // A period is 86400 + 3600 = 90000 seconds, so season 3 at second 10 lies 270010 seconds after
    // the start. The schedule is in local time but the test clock takes UTC, hence the conversion.
    SetUtc(start.AddSeconds(static_cast<double>(issue * 90000 + seconds)).ToUniversalTime());
  }
  // The season has to be started before its opponents can gain points, so ChangePlayerInfo comes
  // last.
  void Refresh() {
    League().RefreshActivity(false);
    League().UpdateRankConfig();
    League().ChangePlayerInfo();
  }
  // The recorded season 0 is over and unsettled.
  void EndSeason() {
    // The clock stands in season 5 while the record still holds season 0, joined and not yet
    // rewarded. That is the state in which SettleAccounts has something to do.
    SetSeason(5, 100);
    Record().SetCurrentIssues(0);
    Record().SetIsGetJoinReward(true);
    Record().SetIsGetReward(false);
  }
  void JoinSeason(int issue, int64_t seconds = 3600) {
    SetSeason(issue, seconds);
    Refresh();
    // Joining needs a running season in the record, so the refresh comes first.
    League().ActivationActivity();
  }
};

TEST_F(StarLeagueTest, SeasonsOpenOnTheScheduleAndHoldTheirBoundary) {
  SetSeason(0, 0);
  // The schedule asks for level 15. At 14 no season is recorded, and the issue keeps its value of
  // -1.
  DB::User().SetMaxPassedLevel(14);
  Refresh();
  EXPECT_FALSE(League().IsActivityOpen(false));
  EXPECT_EQ(League().GetRemainingTime(), 0);
  EXPECT_EQ(Record().CurrentIssues(), -1);

  DB::User().SetMaxPassedLevel(15);
  SetSeason(3, 86400);  // the boundary second still runs
  Refresh();
  EXPECT_EQ(Record().CurrentIssues(), 3);
  EXPECT_TRUE(League().IsActivityOpen(true));
  EXPECT_EQ(League().GetRemainingTime(), 0);
  // One second past the 86400 of the season closes it, although the refresh above recorded it as
  // running.
  SetSeason(3, 86401);
  EXPECT_FALSE(League().IsActivityOpen(true));

  SetSeason(4, 86500);  // a pause starts nothing
  Refresh();
  EXPECT_EQ(Record().CurrentIssues(), 3);
}

TEST_F(StarLeagueTest, AClosedScheduleOpensNothing) {
  for (const char* row : {"2,0,Star league,15,20240101000000,3600,86400,x\n",  // switched off
                          "2,1,Star league,15,20990101000000,3600,86400,x\n",  // not begun
                          "2,1,Star league,15,20240101000000,0,0,x\n"}) {      // no period
    InstallConfig<data::ActivityInfoConfig>(row);
    // The fixture has already set the manager up with an open schedule, so it is set up again for
    // the row just installed.
    League().InitData();
    SetSeason(2, 10);
    Refresh();
    EXPECT_FALSE(League().IsActivityOpen(false)) << row;
    EXPECT_EQ(League().GetRemainingTime(), 0) << row;
  }
}

// A joined season stays in the record after its end, because its reward and rank change are still
// owed. The next one may start only through settlement.
TEST_F(StarLeagueTest, AJoinedSeasonHoldsTheNextUntilSettled) {
  JoinSeason(7);
  EXPECT_TRUE(League().IsGetJoinReward());
  League().AddPoint(3);
  EXPECT_EQ(Record().StarCount(), 3);

  SetSeason(8, 100);
  Refresh();
  EXPECT_EQ(Record().CurrentIssues(), 7);
  EXPECT_FALSE(Record().IsGetReward());
  League().AddPoint(5);  // after the end
  EXPECT_EQ(Record().StarCount(), 3);

  // The player's place can still be read after the end, and settling with it brings in season 8
  // within the same call. Joining does not carry over, so the player has to join again.
  const auto mine = League().GetMyRankInfo();
  ASSERT_TRUE(mine);
  League().SettleAccounts(*mine);
  EXPECT_EQ(Record().CurrentIssues(), 8);  // the running season starts at once
  EXPECT_FALSE(Record().IsGetJoinReward());
}

TEST_F(StarLeagueTest, AClockMovedBackStartsAndEndsNothing) {
  JoinSeason(7);
  // Season 5 lies before the recorded 7. Taking it would throw away the joined season, and
  // counting 7 as over would pay it too early.
  SetSeason(5, 100);
  Refresh();
  EXPECT_EQ(Record().CurrentIssues(), 7);
  EXPECT_TRUE(Record().IsGetJoinReward());
  EXPECT_FALSE(Record().IsGetReward());
}

// Nothing is owed for a season the player never joined, so a refresh replaces it without
// settlement. Points won before joining are not counted either.
TEST_F(StarLeagueTest, AnUnjoinedSeasonIsReplaced) {
  SetSeason(2, 10);
  Refresh();
  SetSeason(3, 10);
  Refresh();
  EXPECT_EQ(Record().CurrentIssues(), 3);
  League().AddPoint(4);  // not joined
  EXPECT_EQ(Record().StarCount(), 0);
}

TEST_F(StarLeagueTest, SettlementMovesTheRankOnceAndGrantsOnce) {
  struct Case {
    int place, big, small, wantBig, wantSmall;
  };
  // Place 2 at 1:3 passes into the next big rank, 2:1, and place 4 at 3:1 falls back to 2:3. At
  // the ends nothing moves: place 4 stays at 1:1 and place 1 at 3:3. Place 3 is between the lines
  // and keeps 2:2.
  for (const Case c : {Case{2, 1, 3, 2, 1}, Case{1, 1, 1, 1, 2}, Case{4, 3, 1, 2, 3}, Case{4, 1, 1, 1, 1},
                       Case{5, 2, 2, 2, 1}, Case{3, 2, 2, 2, 2}, Case{1, 3, 3, 3, 3}}) {
    Record().SetRankLevelBig(c.big);
    Record().SetRankLevelSmall(c.small);
    // Settling moves the record on to season 5, so each case has to put back an ended season 0.
    EndSeason();
    StarActivityPlayerInfo row;
    row.IsMySelf = true;
    // Without a reward row the settlement has no prize to grant, which leaves the rank change to
    // be looked at by itself.
    row.SetRankLevel(c.place, nullptr);
    League().SettleAccounts(row);
    League().SettleAccounts(row);  // settled, and season 5 runs: nothing more
    EXPECT_EQ(Record().RankLevelBig(), c.wantBig) << c.place << " " << c.big << ":" << c.small;
    EXPECT_EQ(Record().RankLevelSmall(), c.wantSmall) << c.place << " " << c.big << ":" << c.small;
  }
}

using testing_support::Committed;

// The flag, the rank and the gold must reach the disk together. A flag alone would lose the prize,
// and gold alone would let it be paid a second time.
TEST_F(StarLeagueTest, AKillBetweenTheSettlementsWritesLosesNeitherTheGrantNorTheFlag) {
  Record().SetRankLevelBig(1);
  Record().SetRankLevelSmall(1);
  EndSeason();
  const std::filesystem::path file = Store().File();
  const std::string moneyBefore = Committed(file, "Bag.prop.Money");
  std::vector<std::string> seenDuring;
  foundation::EventSubscriber grants;
  // The event fires in the middle of the settlement, so reading the file here shows what a restart
  // would find if the game were killed at that moment.
  grants.Subscribe<data::Bag::ModifyPropCountEvent>([&](const data::Bag::ModifyPropCountEvent&) {
    // The flag is written, the gold not yet: neither may be on the disk alone.
    seenDuring = {Committed(file, "StarActivity.isGetReward"), Committed(file, "Bag.prop.Money"),
                  Committed(file, "StarActivity.rankLevelSmall")};
  });
  StarActivityPlayerInfo first;
  // Uses the real reward row, because without a prize no grant would raise the event.
  first.SetRankLevel(1, League().CurrentRewardRow());
  League().SettleAccounts(first);
  grants.Dispose();
  // Three entries prove that the event came; without this check the comparisons below would index
  // an empty list.
  ASSERT_EQ(seenDuring.size(), 3u);
  EXPECT_NE(seenDuring[0], "1");
  EXPECT_EQ(seenDuring[1], moneyBefore);
  EXPECT_NE(seenDuring[2], "2");
  EXPECT_EQ(Committed(file, "StarActivity.rankLevelSmall"), "2");
  EXPECT_EQ(Committed(file, "StarActivity.currentIssues"), "5");  // settled: the running season began
  EXPECT_NE(Committed(file, "Bag.prop.Money"), moneyBefore);
}

// With both limits at 2, second place meets the conditions for promotion and demotion at once.
// Promotion wins, so the small rank goes up to 2.
TEST_F(StarLeagueTest, EqualPromotionAndDemotionPlacesPromote) {
  EditConfig<StarActivityConst>().StarActivityRankReduce = 2;
  EndSeason();
  StarActivityPlayerInfo row;
  row.SetRankLevel(2, nullptr);
  League().SettleAccounts(row);
  EXPECT_EQ(Record().RankLevelSmall(), 2);
}

// The board as a text: the places, "U" for the promotion line and "L" for the demotion line.
TEST_F(StarLeagueTest, TheLinesLieBetweenTheLastSafePlaceAndTheFirstMovedOne) {
  SetSeason(0, 3600);
  Refresh();
  const std::tuple<int, int, std::string> cases[] = {
      {2, 4, "12U3L45"},  // 3 stays, 4 and 5 drop
      {1, 5, "1U234L5"}, {2, 3, "12UL345"},
      // A demotion place among the promoted ones: promotion wins there, and every later place drops.
      {2, 2, "12UL345"}, {3, 2, "123UL45"},
      {0, 1, "L12345"},  {5, 6, "12345U"},
  };
  // A line is left out when it would separate nobody: {0, 1} promotes no one and has no U, and {5,
  // 6} demotes no one and has no L.
  for (const auto& [up, down, expected] : cases) {
    auto& constants = EditConfig<StarActivityConst>();
    constants.StarActivityRankLevelUp = up;
    constants.StarActivityRankReduce = down;
    std::string board;
    // The separators are rows of the same list as the players, told apart by their type, so code
    // that walks the list must check the type before it takes a row for a player.
    for (const StarActivityPlayerInfo& row : League().GetPlayerList())
      board += row.Type == ScrollType::UpTip      ? "U"
               : row.Type == ScrollType::LowerTip ? "L"
                                                  : std::to_string(row.RankLevel());
    EXPECT_EQ(board, expected) << up << " up, " << down << " down";
  }
}

TEST_F(StarLeagueTest, RewardBracketsFollowTheSortedStages) {
  const StarActivityReward* reward = League().CurrentRewardRow();
  ASSERT_TRUE(reward);
  // Gives the box shown for a place, which stands for the bracket the place falls into.
  const auto bracket = [&](int place) {
    StarActivityPlayerInfo row;
    row.SetRankLevel(place, reward);
    return row.RewardIcon();
  };
  // Sorted, the stages are 1, 3 and 10, and each is the last place of its bracket: 1 gives Box1, 2
  // to 3 Box2, 4 to 10 Box3. Place 11 lies past the last stage and gets no box.
  EXPECT_EQ(bracket(1), "Box1");
  EXPECT_EQ(bracket(2), "Box2");
  EXPECT_EQ(bracket(3), "Box2");
  EXPECT_EQ(bracket(4), "Box3");
  EXPECT_EQ(bracket(10), "Box3");
  EXPECT_EQ(bracket(11), "");

  EndSeason();
  StarActivityPlayerInfo first;
  first.SetRankLevel(1, reward);
  const int before = DB::Bag().GetProp(data::PropID::Money);
  League().SettleAccounts(first);
  League().SettleAccounts(first);
  // First place is worth 100 gold, and the second settlement of the same row adds nothing.
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), before + 100);
}

TEST_F(StarLeagueTest, OpponentsCatchUpInTicks) {
  SetSeason(1, 5 * 3600);
  Refresh();
  EXPECT_EQ(Record().Players().Count(), 4);
  EXPECT_EQ(Record().AddPointTime(), 5);
  // 3 ticks at chance 1 and gains 1 or 2 each.
  for (const auto& opponent : std::as_const(Record()).Players())
    EXPECT_TRUE(opponent.Point >= 3 && opponent.Point <= 6);
  // The const accessor gives the stored list as a plain vector, while the other one offers Count,
  // Set and Clear.
  const auto points = [&] {
    std::vector<int> all;
    for (const auto& opponent : std::as_const(Record()).Players()) all.push_back(opponent.Point);
    return all;
  };
  const auto after3 = points();
  // Half an hour later the clock is still within the fifth tick, so calling again must not add
  // points. Opening the board often would otherwise speed the opponents up.
  SetSeason(1, 5 * 3600 + 1800);
  League().ChangePlayerInfo();
  EXPECT_EQ(points(), after3);
  // At six full hours one more tick is due, and with chance 1 and a gain of at least 1 each
  // opponent must have moved.
  SetSeason(1, 6 * 3600);
  League().ChangePlayerInfo();
  EXPECT_EQ(Record().AddPointTime(), 6);
  for (std::size_t i = 0; i < after3.size(); ++i) EXPECT_GT(points()[i], after3[i]);

  SetSeason(2, 10);  // over: up to the whole running time
  League().ChangePlayerInfo();
  // 86400 / 3600 = 24 ticks is the most a season can give, and the hour of pause adds none.
  EXPECT_EQ(Record().AddPointTime(), 24);
  const auto atEnd = points();
  SetSeason(2, 5000);
  League().ChangePlayerInfo();
  EXPECT_EQ(points(), atEnd);
}

// Names and gains must depend on the season rather than on the moment of the call, so a board that
// is built again comes out equal.
TEST_F(StarLeagueTest, TheSameSeasonGivesTheSameBoard) {
  SetSeason(1, 10 * 3600);
  Refresh();
  const std::vector<data::PlayerInfo> first = std::as_const(Record()).Players();
  Record().SetIsGetServerData(false);
  Record().Players().Clear();
  // Sets the tick count back too. With the old count the new opponents would have no ticks left to
  // catch up and would stay at their starting points.
  Record().SetAddPointTime(-1);
  Refresh();
  EXPECT_EQ(std::as_const(Record()).Players(), first);
}

// The row that applies is the last one whose goal the points have reached: 99 is still row 1, 100
// is row 2.
TEST_F(StarLeagueTest, GrowthRowsFollowThePoints) {
  EXPECT_EQ(League().GetPointAddInfo(0)->Id, 1);
  EXPECT_EQ(League().GetPointAddInfo(99)->Id, 1);
  EXPECT_EQ(League().GetPointAddInfo(100)->Id, 2);
  EXPECT_EQ(League().GetPointAddInfo(299)->Id, 2);
  EXPECT_EQ(League().GetPointAddInfo(300)->Id, 3) << "at and above the last goal the closing row holds";
  EXPECT_EQ(League().GetPointAddInfo(5000)->Id, 3);
}

TEST_F(StarLeagueTest, PlaceCorrectionsApplyAfterTheirKey) {
  const data::FloatMap corrections{{5, 0.1f}, {10, 0.2f}, {20, 0.0f}};
  EditConfig<StarActivityConst>().StarActivityPlayerNumber = 30;
  std::vector<data::PlayerInfo> opponents;
  for (int i = 0; i < 29; ++i) opponents.push_back({"N" + std::to_string(i), 1000 - i});
  Record().Players().Set(opponents);
  // Marks the board as filled, so that the opponents set here stay.
  Record().SetIsGetServerData(true);
  struct Case {
    int place, key;
  };
  // Ties go to the player, so 1001 - place points put the player at that place.
  for (const Case c : {Case{3, -1}, Case{6, 5}, Case{10, 5}, Case{11, 10}, Case{20, 10}, Case{21, -1}}) {
    // For place 6 the player has 995 points. Five opponents, with 1000 down to 996, are ahead, and
    // the sixth also has 995 but ranks behind on the tie.
    Record().SetStarCount(1001 - c.place);
    // The list is built from the sorted order, so sorting has to come first.
    League().SortPlayer();
    League().UpdatePlayerList();
    ASSERT_EQ(League().GetMyRankInfo()->RankLevel(), c.place);
    // A key applies to the places after it, up to and including the next key: 6 to 10 give 5, and
    // 11 to 20 give 10. Places up to the first key and past the last one give -1.
    EXPECT_EQ(League().GetGradeInterval(corrections), c.key) << c.place;
  }
}

TEST_F(StarLeagueTest, NamesComeFromTheReplyOrTheLocalFile) {
  const std::vector<std::string> four{"Ann", "Bo", "Cy", "Di"};
  const auto names = [&] {
    std::vector<std::string> all;
    for (const auto& opponent : std::as_const(Record()).Players()) all.push_back(opponent.Name);
    return all;
  };
  // Names are taken only for a board that is not yet filled, so both the flag and the list are
  // cleared between the cases.
  const auto fresh = [&] {
    Record().SetIsGetServerData(false);
    Record().Players().Clear();
  };
  fresh();
  League().SpawnPlayer(&four);  // exactly N - 1
  EXPECT_EQ(names(), four);
  const std::vector<std::string> late{"X1", "X2", "X3", "X4"};
  League().SpawnPlayer(&late);  // late: nothing changes
  EXPECT_EQ(names(), four);

  // Four usable, distinct names are needed. The first list is one short, the second has three once
  // the duplicate is dropped, and the third has five entries but too few that can be used.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"Ann", "Bo", "Cy"}, std::vector<std::string>{"Ann", "Ann", "Bo", "Cy"},
        std::vector<std::string>{"Ann", "", "Bo\n", "Cy", std::string(25, 'z')}}) {
    fresh();
    League().SpawnPlayer(&bad);
    EXPECT_EQ(names().size(), 4u);
    // The local names replace the whole reply instead of filling it up, so even its good first
    // name is gone.
    EXPECT_NE(names()[0], "Ann");  // the local names serve
  }
  fresh();
  StarActivityHttpManager::OnReply(nullptr);  // no reply
  EXPECT_EQ(names().size(), 4u);
  // The local names count as an answer too; with the flag unset the board would go on waiting.
  EXPECT_TRUE(Record().IsGetServerData());
}

// A stored list can be longer than the configured board, here nine against four opponents. It is
// cut when the opponents are brought up to date, and the board then has five players and the two
// lines.
TEST_F(StarLeagueTest, ALongStoredListIsCut) {
  SetSeason(1, 3600 * 3);
  Refresh();
  std::vector<data::PlayerInfo> many;
  for (int i = 0; i < 9; ++i) many.push_back({"P" + std::to_string(i), i});
  Record().Players().Set(many);
  League().ChangePlayerInfo();
  EXPECT_EQ(Record().Players().Count(), 4);
  EXPECT_EQ(League().GetPlayerList().size(), 5u + 2u);  // two separators
}

}  // namespace
}  // namespace activities

namespace activities {
namespace {

// Opponents belong to one season. After a merge that changes the season, the list is emptied and
// the flag cleared, so that the new season can get its own; a merge within the same season keeps
// them.
TEST_F(StarLeagueTest, AMergeIntoAnotherSeasonDropsTheDevicesOpponents) {
  SetSeason(1, 3 * 3600);
  Refresh();
  ASSERT_EQ(Record().Players().Count(), 4);
  data::StarActivity online;
  online.SetCurrentIssues(1);
  data::MergeStarLeague(Record(), online);  // the same season
  EXPECT_EQ(Record().Players().Count(), 4);
  online.SetCurrentIssues(2);
  data::MergeStarLeague(Record(), online);
  EXPECT_EQ(Record().Players().Count(), 0);
  EXPECT_FALSE(Record().IsGetServerData());
}

}  // namespace
}  // namespace activities

namespace activities {
namespace {

// Puts a scripted server in place of the service, so that replies can be chosen, held back and
// counted.
class StarLeagueNamesTest : public StarLeagueTest {
 protected:
  StarLeagueNamesTest() {
    auto& settings = engine::Service<engine::Settings>();
    settings.Set("ServiceUrl", proxy.Url());
    settings.Set("CommonServiceToken", "0123456789abcdef0123456789abcdef");
    settings.Set("CommonDebugToken", "");
    // The service's clock has failed, so the device's clock, which the tests move, decides. The wall clock stands
    // still, so that no retry of it reaches the proxy.
    app.backend->SetWallClock([] { return 0.0; });
    // The failing time request goes to a server of its own and is settled before the address
    // changes, so the proxy's request list starts empty and the tests can count on it.
    ScriptedServer clock;
    settings.Set("ServiceUrl", clock.Url());
    clock.ReplyOnce("", 503, "/common/time");
    foundation::TimeManager::Instance().GetServerTime();
    SettleWeb();
    settings.Set("ServiceUrl", proxy.Url());
  }
  void Fresh() {
    Record().SetIsGetServerData(false);
    Record().Players().Clear();
  }
  // Runs one full round for a board of four: clear it, script the reply, ask, and wait until the
  // answer has been handled. The reply has to be scripted before the request goes out.
  std::vector<std::string> Ask(const std::string& reply, int status = 200) {
    Fresh();
    proxy.ReplyOnce(reply, status);
    StarActivityHttpManager::Instance().ApplyRandomName(4);
    SettleWeb();
    std::vector<std::string> names;
    for (const auto& opponent : std::as_const(Record()).Players()) names.push_back(opponent.Name);
    return names;
  }
  // The service names in these tests are two characters long, so four names without such a length
  // can only have come from the local file.
  static bool Local(const std::vector<std::string>& names) {
    return names.size() == 4 && std::ranges::none_of(names, [](const std::string& name) { return name.size() == 2; });
  }

  ScriptedServer proxy;
};

TEST_F(StarLeagueNamesTest, TheServiceNamesServeWhenThereAreEnough) {
  // Five names come for four places; the first four are taken in the order of the reply.
  EXPECT_EQ(Ask(R"({"code":1,"msg":"","data":["Aa","Bb","Cc","Dd","Ee"]})"),
            (std::vector<std::string>{"Aa", "Bb", "Cc", "Dd"}));
  EXPECT_EQ(Ask(R"({"code":1,"msg":"","data":["Aa","Bb","Cc","Dd"]})"),
            (std::vector<std::string>{"Aa", "Bb", "Cc", "Dd"}));
  const auto requests = proxy.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // The limit in the request is the number passed to ApplyRandomName, and the service token
  // travels as a header rather than in the address.
  EXPECT_EQ(requests[0].target, "/common/GetNames?limit=4");
  EXPECT_EQ(requests[0].headers.at("CommonServiceToken"), "0123456789abcdef0123456789abcdef");
  EXPECT_FALSE(requests[0].headers.contains("debug"));
}

TEST_F(StarLeagueNamesTest, AnyFaultOfTheReplyFallsBackToTheLocalNames) {
  for (const auto& [reply, status] : std::vector<std::pair<std::string, int>>{
           {R"({"code":1,"msg":"","data":["Aa","Bb","Cc"]})", 200},           // one short
           {R"({"code":1,"msg":"","data":["Aa","Aa","Bb","Cc"]})", 200},      // duplicates
           {R"({"code":500,"msg":"no","data":["Aa","Bb","Cc","Dd"]})", 200},  // error code
           {R"({"code":1,"msg":"","data":"Aa,Bb"})", 200},                    // malformed
           {R"({"code":1,"msg":"","data":[1,2,3,4]})", 200},
           {"", 503}}) {  // no reply
    // A reply is used as a whole or not at all, so a single two-letter name on the board would
    // fail this check.
    EXPECT_TRUE(Local(Ask(reply, status))) << reply;
    EXPECT_TRUE(log.Contains(StarActivityHttpManager::GETACTIVITY)) << reply;
  }
}

// Two calls in a row must lead to one request, and a reply that finds the board already filled
// must leave it alone. Otherwise opponents would change their names in front of the player.
TEST_F(StarLeagueNamesTest, ASecondRequestInFlightAndALateReplyChangeNothing) {
  Fresh();
  engine::Service<engine::Settings>().Set("CommonDebugToken", "feedfeedfeedfeedfeedfeedfeedfeed");
  proxy.ReplyOnce(R"({"code":1,"msg":"","data":["Aa","Bb","Cc","Dd"]})");
  StarActivityHttpManager::Instance().ApplyRandomName(4);
  StarActivityHttpManager::Instance().ApplyRandomName(4);
  League().SpawnPlayer(nullptr);  // the local names come first
  SettleWeb();
  ASSERT_EQ(proxy.Requests().size(), 1u);
  EXPECT_EQ(proxy.Requests()[0].headers.at("debug"), "feedfeedfeedfeedfeedfeedfeedfeed");
  // The token is sent as a header but must not turn up in the log, not even its first half.
  EXPECT_FALSE(log.Contains("feedfeedfeedfeed"));
  std::vector<std::string> names;
  for (const auto& opponent : std::as_const(Record()).Players()) names.push_back(opponent.Name);
  EXPECT_TRUE(Local(names));
}

// The home refresh starts the season and asks for names; refreshes before the answer leave the board empty.
TEST_F(StarLeagueNamesTest, ASeasonStartedWhileTheRequestIsOutWaitsForItsAnswer) {
  const std::tuple<std::string, int, bool> answers[] = {
      {R"({"code":1,"msg":"","data":["Aa","Bb","Cc","Dd"]})", 200, true},
      {"", 503, false},  // a failure: the local names
  };
  int season = 0;
  for (const auto& [reply, status, fromService] : answers) {
    SCOPED_TRACE(reply);
    // Holds the answer back so that both refreshes below run while the request is out.
    proxy.Hold();
    proxy.ReplyOnce(reply, status, "/common/GetNames");
    // Each answer gets a new season, because a refresh asks for names when it starts one.
    SetSeason(season++, 3600);
    Refresh();
    Refresh();
    EXPECT_TRUE(std::as_const(Record()).Players().empty());
    // Without opponents the season does not count as open yet, although it is already recorded.
    EXPECT_FALSE(League().IsActivityOpen(true));
    proxy.Release();
    SettleWeb();
    Refresh();
    std::vector<std::string> names;
    for (const auto& opponent : std::as_const(Record()).Players()) names.push_back(opponent.Name);
    if (fromService)
      EXPECT_EQ(names, (std::vector<std::string>{"Aa", "Bb", "Cc", "Dd"}));
    else
      EXPECT_TRUE(Local(names));
    EXPECT_TRUE(League().IsActivityOpen(true));
  }
  const auto requests = proxy.Requests();
  // Four refreshes fell into the waiting times, two for each season, yet one request per season
  // went out.
  EXPECT_EQ(std::ranges::count_if(requests, [](const auto& r) { return r.target.starts_with("/common/GetNames"); }), 2);
}

// The home screen's entrance, hidden while the names are awaited, shows once they have come.
TEST_F(StarLeagueNamesTest, TheEntranceShowsWhenTheNamesCome) {
  engine::SceneObject* slot = app->CreateObject("Slot");
  const screens::HomeEntrance* entrance = screens::HomeEntrances::Find(screens::HomeSlot::StarLeague);
  ASSERT_TRUE(entrance);
  entrance->build(*slot);
  screens::HomeVisit visit;
  proxy.Hold();
  proxy.ReplyOnce(R"({"code":1,"msg":"","data":["Aa","Bb","Cc","Dd"]})", 200, "/common/GetNames");
  SetSeason(0, 3600);
  // This refresh starts the season and sends the request, and it reports false because the names
  // have not come.
  EXPECT_FALSE(entrance->refresh(visit));
  slot->SetActive(false);  // as the home screen does
  proxy.Release();
  SettleWeb();
  // The entrance is not refreshed again here, so the arriving names themselves must have made the
  // hidden slot active.
  EXPECT_TRUE(slot->ActiveSelf());
  EXPECT_EQ(std::as_const(Record()).Players().front().Name, "Aa");
}

TEST_F(StarLeagueNamesTest, ADeviceAWeekAheadOfTheSyncedServiceKeepsTheServicesSeason) {
  const auto start = foundation::DateTime(2024, 1, 1, 0, 0, 0, foundation::DateTimeKind::Local);
  const foundation::DateTime serviceNow = start.AddSeconds(90000 + 7200).ToUniversalTime();  // season 1, 2 h in
  // By its own clock the device would be 604800 + 97200 = 702000 seconds into the schedule, which
  // is season 7. A result of 1 therefore shows that the service's time decided.
  SetUtc(serviceNow.AddSeconds(7 * 86400));
  proxy.ReplyOnce(R"({"code":1,"data":")" + serviceNow.ToString("yyyyMMddHHmmss") + R"("})");
  foundation::TimeManager::Instance().GetServerTime();
  SettleWeb();
  // The season is chosen from the current time, so the service's clock must be in place before the
  // refresh.
  ASSERT_TRUE(foundation::TimeManager::Instance().IsServerTimeSynced());
  Refresh();
  SettleWeb();  // the season's names
  EXPECT_EQ(Record().CurrentIssues(), 1);
  EXPECT_TRUE(League().IsActivityOpen(false));
  // Two hours of the 24 are gone, which leaves 79200 seconds; the tolerance covers the time that
  // passes while the test runs.
  EXPECT_NEAR(League().GetRemainingTime(), 86400 - 7200, 2);
}

TEST_F(StarLeagueNamesTest, OfflineNothingIsSent) {
  engine::Service<engine::Settings>().Set("ServiceUrl", "");
  Fresh();
  StarActivityHttpManager::Instance().ApplyRandomName(4);
  SettleWeb();
  EXPECT_TRUE(proxy.Requests().empty());
}

}  // namespace
}  // namespace activities

namespace activities {
namespace {

// The shipped tables: a season of 167 hours from Monday 00:00 against 29 opponents, the player joined at its start
// and standing last.
class StarLeagueShippedTest : public PlayerDataTest {
 protected:
  // The clock is put at the start of the season before the refresh, so that the player joins at
  // hour 0 and the opponents have no ticks behind them.
  StarLeagueShippedTest() {
    OpenShippedBundles();
    Install();
    LoadShippedConfig();
    DB::User().SetMaxPassedLevel(20);
    At(0);
    League().RefreshActivity(false);
    League().UpdateRankConfig();
    League().ActivationActivity();
  }
  // Hours into the season of Monday 4 March 2024.
  void At(double hours) {
    SetUtc(foundation::DateTime(2024, 3, 4, 0, 0, 0, foundation::DateTimeKind::Local).AddHours(hours).ToUniversalTime());
  }
  static StarActivityManager& League() { return StarActivityManager::Instance(); }
  static std::vector<int> Points() {
    std::vector<int> points;
    for (const auto& opponent : std::as_const(DB::StarActivity()).Players()) points.push_back(opponent.Point);
    return points;
  }
};

// Checks the balance of the shipped tables rather than the code: a typical rival must not gain
// more on the fifth or sixth day than on the fourth.
TEST_F(StarLeagueShippedTest, RivalsGrowNoFasterAfterFourDays) {
  std::vector<std::vector<int>> daily{Points()};
  // Updates hour by hour, as for a player who looks in often, and keeps a snapshot after each full
  // day. With the one from the start that makes seven for six days.
  for (int hour = 1; hour <= 144; ++hour) {
    At(hour);
    League().ChangePlayerInfo();
    if (hour % 24 == 0) daily.push_back(Points());
  }
  // The median over the rivals of what each gained in a day.
  const auto medianGain = [&](std::size_t day) {
    std::vector<int> gains;
    // Rivals are matched by their index, which holds as long as the stored list keeps its order
    // between the snapshots.
    for (std::size_t i = 0; i < daily[day].size(); ++i) gains.push_back(daily[day + 1][i] - daily[day][i]);
    // Puts only the middle value in its place, which is enough for a median; with 29 rivals that
    // is index 14.
    std::ranges::nth_element(gains, gains.begin() + static_cast<std::ptrdiff_t>(gains.size() / 2));
    return gains[gains.size() / 2];
  };
  ASSERT_EQ(daily.size(), 7u);
  // Writes the figures to the test report, where they help when the tables are tuned; nothing is
  // checked here.
  for (std::size_t day = 0; day < 6; ++day) RecordProperty("MedianGainOfDay" + std::to_string(day + 1), medianGain(day));
  // Days are counted from 0, so 4 and 5 are the fifth and sixth day and 3 is the fourth.
  for (std::size_t day = 4; day < 6; ++day) EXPECT_LE(medianGain(day), medianGain(3)) << "day " << day + 1;
}

}  // namespace
}  // namespace activities
