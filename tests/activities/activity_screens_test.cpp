/*
 * Drives the medal season's and the star league's dialogs, tips and entrances as a player would: a
 * test sets the clock and the stored records, opens a screen, lets frames pass and presses nodes
 * by their path. It then checks what is shown and what was stored, granted or reported. Small
 * tables installed by the fixtures make places and rewards easy to work out. Records are written
 * after a season is joined and before the screen opens, since the screens read them. The waits
 * matter too: several tests look at a screen both before and after an animation or a delay.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "activities/install.h"
#include "activities/star_league/star_activity_manager.h"
#include "activities/star_league/star_league_screens.h"
#include "activities/winning_streak/winner_streak_rank_manager.h"
#include "activities/winning_streak/winning_streak_screens.h"
#include "data/config/activity_info_config.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/bag.h"
#include "data/records/star_activity.h"
#include "data/records/user.h"
#include "data/records/winning_streak_rank.h"
#include "economy/props/prop_item.h"
#include "economy/rewards/reward_templates.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_dispatcher.h"
#include "play/flow/play_events.h"
#include "play/ports/energy_port.h"
#include "shell/install.h"
#include "shell/kit/kit.h"
#include "shell/ui/scene_mgr.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"
#include "winning_streak_constants.h"

namespace activities {
namespace {

using data::DB;
using foundation::DateTime;
using namespace testing_support;

// An energy port for a player who has run out. It counts the requests for the energy box and runs
// neither callback, so the caller never hears that energy was gained.
struct NoEnergy : play::EnergyPort {
  bool HasEnergy() override { return false; }
  void OpenGetEnergyBox(std::function<void()>, std::function<void()>) override { ++boxes; }
  int boxes = 0;
};

// Sets up the medal season with two opponents, a reward for the first place alone and the clock on
// a Friday, when a season is open. The star league's fixture builds on it.
class ActivityScreensTest : public PlayerDataTest {
 protected:
  ActivityScreensTest() {
    OpenShippedBundles();
    shell::Install();
    Install();
    SetUpLayers();
    // Registered by itself, as this fixture does not call economy::Install; the reward dialog
    // needs its template.
    economy::RegisterRewardTemplates();
    foundation::DispatcherMgr::On("Popup_Closed", this, [this] { ++popupClosed; });
    foundation::DispatcherMgr::On("Winning_Streak_Ranking_End_Push_Close", this, [this] { ++endPushClose; });
    SetWinningStreakConstants(2);
    InstallConfig<RankAIPlayerNameConfig>("1,Ann,0\n2,Bo,0\n");
    // One row, for place 1: 100 of prop 0 and 2 of prop 10. Places 2 and 3 win nothing, which the
    // tests of both endings rely on.
    InstallConfig<WinningStreakRankingRewardConfig>("1,1,0:100|10:2,gold\n");
    // Comes after the tables, because the manager is to start from them.
    WinnerStreakRankManager::Instance().InitData();
    // With level 30 passed, 31 is the level that the tests name as the next.
    DB::User().SetMaxPassedLevel(30);
    SetUtc(DateTime(2024, 3, 8, 10, 0, 0, foundation::DateTimeKind::Local).ToUniversalTime());  // a Friday
  }
  // The dialogs closed at the end would count into a fixture that is gone.
  ~ActivityScreensTest() override { foundation::DispatcherMgr::OffAll(this); }
  // Gives the record itself, not a copy, so a test can write medals, opponents and state straight
  // into it.
  static data::WinningStreakRankingData& Data() { return DB::WinningStreakRank().WinningStreakRankingData(); }
  static WinnerStreakRankManager& Ranking() { return WinnerStreakRankManager::Instance(); }
  // The activated season has run out; the player leads or trails the opponents.
  void EndSeason(bool lead) {
    // The update on the Friday opens the season, and only then can it be activated.
    Ranking().UpdateActivityState(false, 31);
    Ranking().Activate();
    // Written after the activation, so that these numbers stand whatever the activation sets.
    // Against 10 and 20, 30 medals give place 1 and 0 medals place 3.
    Data().AIsMedals = {{1, 10}, {2, 20}};
    Data().Medals = lead ? 30 : 0;
    // Saturday 11:00, 25 hours after the fixture's start. The update that follows notices the end,
    // which then waits to be dealt with by the end dialog.
    SetUtc(DateTime(2024, 3, 9, 11, 0, 0, foundation::DateTimeKind::Local).ToUniversalTime());
    Ranking().UpdateActivityState(false, 31);
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(Ranking().IsActivityInWaitingEnd());
  }

  int popupClosed = 0;
  int endPushClose = 0;
};

TEST_F(ActivityScreensTest, TheMedalsDialogIgnoresPressesForTwoSeconds) {
  int closed = 0;
  WinningStreakRankGetMedalsDialog::Create(5, [&] { ++closed; });
  // The presses fall at about 0.6, 1.6 and 2.2 seconds. The first two come within the two seconds
  // and must do nothing, not even close the dialog late; the third closes it.
  app.Seconds(0.6);
  EXPECT_EQ(TextAt("Root/Medals"), "x5");
  ASSERT_TRUE(Click("Root/Close"));
  app.Seconds(1);
  ASSERT_TRUE(Click("Root/Close"));
  app.Seconds(0.2);
  EXPECT_EQ(closed, 0);
  app.Seconds(0.4);
  ASSERT_TRUE(Click("Root/Close"));
  app.Seconds(1);
  EXPECT_EQ(closed, 1);
}

TEST_F(ActivityScreensTest, ActivatingWithoutEnergyOpensTheEnergyBoxAndEntersNoLevel) {
  // The service keeps the port; the reference is there to read its counter later.
  auto& energy = engine::Provide<play::EnergyPort>(std::make_unique<NoEnergy>());
  Ranking().UpdateActivityState(false, 31);
  // Empty until the callback runs, so the last check proves both that it ran and that it said no
  // level was entered.
  std::optional<bool> entered;
  WinningStreakRankActivateDialog::Create([&](bool level) { entered = level; });
  app.Seconds(0.5);
  // Opening the dialog is enough to stop it from popping up by itself again.
  EXPECT_FALSE(Ranking().IsAutoPopActivateDialog());
  ASSERT_TRUE(Click("Root/Activate/ActivateButton"));
  app.Seconds(1);
  EXPECT_EQ(energy.boxes, 1);
  // The lack of energy does not undo the activation; it only keeps the player out of the level.
  EXPECT_TRUE(Ranking().IsHasState(ActivityState::Activated));
  EXPECT_EQ(entered, false);
}

TEST_F(ActivityScreensTest, AnEndDialogWithoutRewardEndsTheSeasonAtOnce) {
  // Trailing means place 3, which has no reward row.
  EndSeason(false);
  int closed = 0;
  WinningStreakRankEndDialog::Create([&] { ++closed; });
  app.Seconds(0.5);
  // Ended already, before a button is pressed: with nothing to receive, the dialog does not wait
  // for the player.
  EXPECT_EQ(Data().State, ActivityState::Ended);
  EXPECT_EQ(FindNode("Root/Receive"), nullptr);  // hidden
  ASSERT_TRUE(Click("Root/True"));
  app.Seconds(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(endPushClose, 1);
}

// Notes what is reported about a season's result; the first argument is left out, as no test looks
// at it.
struct ResultLog : data::AnalyticsPort {
  void Activity_Keep_Victories_Result(int, bool isHaveReward, const std::string& rewardItem, int ranking) override {
    results.push_back({isHaveReward, rewardItem, ranking});
  }
  std::vector<std::tuple<bool, std::string, int>> results;
};

TEST_F(ActivityScreensTest, ReceivingGrantsAndShowsThePlacesReward) {
  auto& log = engine::Provide<data::AnalyticsPort>(std::make_unique<ResultLog>());
  EndSeason(true);
  int closed = 0;
  WinningStreakRankEndDialog::Create([&] { ++closed; });
  app.Seconds(0.5);
  ASSERT_TRUE(Click("Root/Receive"));
  app.Seconds(1);
  // Granted on the press itself, before the reward dialog is closed.
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), 100);
  EXPECT_EQ(Data().State, ActivityState::Ended);
  EXPECT_EQ(endPushClose, 1);
  // The reward shows; what called the end dialog goes on once it is closed.
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "RewardsDialog");
  EXPECT_EQ(closed, 0);
  ASSERT_TRUE(Click("RewardsDialog/Receive"));
  app.Seconds(1.5);
  EXPECT_EQ(closed, 1);
  // Still 100: closing the reward dialog shows the reward's end and must not grant it a second
  // time.
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), 100);
  // Prop 0 with 100 and prop 10 with 2.
  EXPECT_EQ(log.results, (std::vector<std::tuple<bool, std::string, int>>{{true, "00:100|10:2|", 1}}));
}

TEST_F(ActivityScreensTest, TheEntranceShowsOnlyWhileASeasonRunsAndItsPlaceOnlyOnceActivated) {
  engine::SceneObject* slot = app->CreateObject("Slot");
  engine::Text* time = shell::kit::Label(slot, "Time", "", {});
  engine::Text* place = shell::kit::Label(slot, "Place", "", {});
  auto* entrance = slot->AddComponent<WinningStreakRankButton>(time, place);
  // Outside the season the call answers false and switches its own object off.
  SetUtc(DateTime(2024, 3, 7, 10, 0, 0, foundation::DateTimeKind::Local).ToUniversalTime());  // a Thursday
  EXPECT_FALSE(entrance->UpdateInfo());
  EXPECT_FALSE(slot->ActiveSelf());

  SetUtc(DateTime(2024, 3, 8, 10, 0, 0, foundation::DateTimeKind::Local).ToUniversalTime());
  EXPECT_TRUE(entrance->UpdateInfo());
  // The season runs but is not activated, so there is a time to show and no place yet.
  EXPECT_FALSE(place->Object().ActiveSelf());
  app.Seconds(2);
  EXPECT_EQ(time->GetText().size(), 8u);  // hh:mm:ss

  Ranking().Activate();
  Data().AIsMedals = {{1, 10}, {2, 20}};
  // Between the opponents' 10 and 20, hence place 2.
  Data().Medals = 15;
  EXPECT_TRUE(entrance->UpdateInfo());
  EXPECT_TRUE(place->Object().ActiveSelf());
  EXPECT_EQ(place->GetText(), "2");

  // The end is due: no time; once it is dealt with, the entrance hides.
  SetUtc(DateTime(2024, 3, 9, 11, 0, 0, foundation::DateTimeKind::Local).ToUniversalTime());
  // The entrance stays although the time is up, since the player still has to see the end dialog.
  EXPECT_TRUE(entrance->UpdateInfo());
  app.Seconds(1);
  EXPECT_EQ(time->GetText(), "");
  // The end dialog can be opened without a callback.
  WinningStreakRankEndDialog::Create(nullptr);
  app.Seconds(0.5);
  ASSERT_TRUE(Click("Root/True"));
  app.Seconds(1);
  // The test does not call UpdateInfo again: dealing with the end dialog hides the entrance.
  EXPECT_FALSE(slot->ActiveSelf());
}

// Adds a small star league: three ranks, five players and a first season that starts on 1 January
// 2024.
class StarLeagueScreensTest : public ActivityScreensTest {
 protected:
  StarLeagueScreensTest() {
    // The season starts at midnight and lasts 86400 seconds, so it ends at the next midnight; the
    // countdown tests below are timed to that.
    InstallConfig<data::ActivityInfoConfig>("2,1,Star league,15,20240101000000,3600,86400,x\n");
    auto& constants = EditConfig<StarActivityConst>();
    constants.AddPointTime = 3600;
    // The player and the four opponents of JoinAt. Places 1 and 2 move up, 4 and 5 down, so place
    // 3 alone stays.
    constants.StarActivityPlayerNumber = 5;
    constants.StarActivityRankLevelUp = 2;
    constants.StarActivityRankReduce = 4;
    // The ranks in rising order are 1:1, 1:2 and 2:1, so a step up from 1:2 leads into the next
    // big rank.
    InstallConfig<StarActivityRankConfig>("1,1,a,a,1,s\n2,1,a,a,2,s\n3,2,b,b,1,s\n");
    InstallConfig<StarActivityRewardConfig>("1,1,2,0:100,,,,,Box1,,,,,1\n2,1,1,0:100,,,,,Box1,,,,,1\n");
    InstallConfig<StarActivityPointAddConfig>("1,0,0,0,1,,,\n");
    // Has to follow the tables; a test that installs another one calls it again.
    League().InitData();
    League().UpdateRankConfig();
  }
  static StarActivityManager& League() { return StarActivityManager::Instance(); }
  // A day of January 2024 and an hour, in local time.
  void At(int day, int hour) {
    SetUtc(DateTime(2024, 1, day, hour, 0, 0, foundation::DateTimeKind::Local).ToUniversalTime());
  }
  // Season 0, joined at rank 1:2 with `points` against opponents of 10 to 13, is over.
  void EndSeasonAt(int points) {
    JoinAt(points);
    // Three hours past the midnight at which the season ended.
    At(2, 3);
  }
  void JoinAt(int points) {
    At(1, 3);
    League().RefreshActivity(false);
    std::vector<data::PlayerInfo> opponents;
    // Points of 10, 11, 12 and 13: with 50 the player comes first, with 0 fifth.
    for (int i = 0; i < 4; ++i) opponents.push_back({"P" + std::to_string(i), 10 + i});
    DB::StarActivity().Players().Set(opponents);
    DB::StarActivity().SetIsGetServerData(true);
    // The opponents are stored before joining, points and rank after it, so that joining cannot
    // replace the values a test asks for.
    League().ActivationActivity();
    DB::StarActivity().SetStarCount(points);
    DB::StarActivity().SetRankLevelSmall(2);
    // The current rank's row depends on the stored level, so it is looked up anew after the change
    // above.
    League().UpdateRankConfig();
  }
};

TEST_F(StarLeagueScreensTest, ClaimingGrantsThePlacesRewardOnceAndPromotes) {
  EndSeasonAt(50);  // first
  shell::SceneMgr::AddTopNode(StarActivityManager::kEndingBoxPath);
  app.Seconds(0.5);
  // The two buttons exclude each other: with a reward to collect there is no plain way out.
  EXPECT_EQ(FindNode("Root/Ok"), nullptr);  // hidden
  ASSERT_TRUE(Click("Root/GetRewards"));
  app.Seconds(0.5);
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), 100);
  // From 1:2, the last step of its big rank, up to 2:1.
  EXPECT_EQ(DB::StarActivity().RankLevelBig(), 2);
  EXPECT_EQ(DB::StarActivity().RankLevelSmall(), 1);
}

TEST_F(StarLeagueScreensTest, AnEndingWithoutRewardShowsOkAndTheRankChange) {
  EndSeasonAt(0);  // the player ends last, place 5: demoted, no reward
  shell::SceneMgr::AddTopNode(StarActivityManager::kEndingBoxPath);
  app.Seconds(0.5);
  EXPECT_EQ(FindNode("Root/GetRewards"), nullptr);  // hidden
  ASSERT_TRUE(Click("Root/Ok"));
  app.Seconds(1);
  // One step down, from 1:2 to 1:1.
  EXPECT_EQ(DB::StarActivity().RankLevelSmall(), 1);
  ASSERT_NE(FindNode("Root/Rank"), nullptr);  // the rank-change box
  EXPECT_NE(TextAt("Root/Rank").find("1 - 1"), std::string::npos);
  EXPECT_EQ(DB::StarActivity().CurrentIssues(), 1);  // the next season started
}

TEST_F(StarLeagueScreensTest, TheBoardShowsPlacesRewardsAndSeparatorsAndTheDescriptionTheRules) {
  // Place 1 wins two rewards, places 2 and 3 one.
  InstallConfig<StarActivityRewardConfig>("1,1,2,0:100|10:2,0:50,,,,Box1,Box2,,,,1|3\n");
  // The league took the fixture's rewards at its first InitData; this makes it take the row just
  // installed.
  League().InitData();
  JoinAt(50);
  auto* dialog = shell::SceneMgr::AddTopNode<StarActivityDialog>(StarActivityManager::kDialogPath);
  ASSERT_TRUE(dialog);
  app.Seconds(0.5);
  StarRankScrollView* board = dialog->board.Get();
  ASSERT_TRUE(board);
  std::vector<ScrollType> types;
  for (const auto& row : board->_starRankInfoList) types.push_back(row.Type);
  // Places 1-2 move up, 4-5 drop: the lines sit after place 2 and before place 4.
  EXPECT_EQ(types, (std::vector<ScrollType>{ScrollType::Item, ScrollType::Item, ScrollType::UpTip, ScrollType::Item,
                                            ScrollType::LowerTip, ScrollType::Item, ScrollType::Item}));
  // Five players and the two lines between them.
  EXPECT_EQ(board->List()->ItemCount(), 7);

  // With 50 points the player heads the list.
  auto* first = dynamic_cast<StarRankItemInfo*>(board->ItemAt(0));
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->BoardListInfo.IsMySelf);
  EXPECT_TRUE(first->_rankImage->Object().ActiveSelf());  // the place picture, not the number
  EXPECT_FALSE(first->_rankLevel->Object().ActiveSelf());
  // Two rewards don't fit the single prop's place, so a gift box stands for them. The second row
  // has one reward and shows the prop with its count instead.
  EXPECT_FALSE(first->_propItem->Object().ActiveSelf());
  ASSERT_TRUE(first->_rewardBoxIcon->Object().ActiveSelf());
  EXPECT_EQ(first->_rewardBoxIcon->GetSprite()->Name(), "StarLeagueGift1_1");
  auto* second = dynamic_cast<StarRankItemInfo*>(board->ItemAt(1));
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->_propItem->Object().ActiveSelf());
  EXPECT_FALSE(second->_rewardBoxIcon->Object().ActiveSelf());
  EXPECT_EQ(second->_propItem->Object().Find("Count")->GetComponent<engine::Text>()->GetText(), "50");
  EXPECT_NE(dynamic_cast<StarRankUpItem*>(board->ItemAt(2)), nullptr);
  EXPECT_NE(dynamic_cast<StarRankLowerItem*>(board->ItemAt(4)), nullptr);
  // JoinAt put the player at 1:2: big rank 1 with two stars.
  EXPECT_EQ(dialog->_starRankInfo->ShownBigRank(), 1);
  EXPECT_EQ(dialog->_starRankInfo->ShownStars(), 2);

  // The gift box opens the reward tip with one cell per reward; the next press closes it.
  ASSERT_TRUE(Click(&first->_rewardBox->Object()));
  app.Seconds(0.2);
  ASSERT_TRUE(FindNode("RewardInfoTipOnStarActivity/Bg/Items/Cell"));
  EXPECT_EQ(TextAt("RewardInfoTipOnStarActivity/Bg/Title"), "Rewards");
  // A press in the corner, away from the tip: it need not hit anything to close it.
  ClickAt({10, 10});
  app.Seconds(0.2);
  EXPECT_EQ(FindNode("RewardInfoTipOnStarActivity/Bg"), nullptr);

  ASSERT_TRUE(Click("Root/Description"));
  app.Seconds(0.5);
  // The ranges follow from the constants 2 and 4 and the five players; the middle one, 3 to 3, is
  // what the other two leave over.
  EXPECT_EQ(TextAt("StarActivityDescriptionBox/Root/Text1"), "Ranks 1-2 move up to the next league.");
  EXPECT_EQ(TextAt("StarActivityDescriptionBox/Root/Text2"), "Ranks 4-5 drop to the league below.");
  EXPECT_EQ(TextAt("StarActivityDescriptionBox/Root/Text3"), "Ranks 3-3 stay in this league.");
}

TEST_F(StarLeagueScreensTest, TheEntranceFollowsThePlaceAndHidesWhenItsCountdownEnds) {
  JoinAt(50);
  engine::SceneObject* slot = app->CreateObject("Slot");
  engine::Text* time = shell::kit::Label(slot, "Time", "", {});
  engine::Text* place = shell::kit::Label(slot, "Place", "", {});
  auto* entrance = slot->AddComponent<StarActivityButton>(time, place);
  ASSERT_TRUE(entrance->Refresh());
  EXPECT_TRUE(place->Object().ActiveSelf());
  EXPECT_EQ(place->GetText(), "1");

  // Closing the league dialog asks the entrance for the place anew.
  DB::StarActivity().SetStarCount(0);
  auto* dialog = shell::SceneMgr::AddTopNode<StarActivityDialog>(StarActivityManager::kDialogPath);
  ASSERT_TRUE(dialog);
  app.Seconds(0.5);
  dialog->Close();
  app.Seconds(0.5);
  EXPECT_EQ(place->GetText(), "5");

  // Two seconds before the season's end.
  SetUtc(DateTime(2024, 1, 1, 23, 59, 58, foundation::DateTimeKind::Local).ToUniversalTime());
  ASSERT_TRUE(entrance->Refresh());
  // After one second one more is left, so the entrance has to be there still; the next wait goes
  // well past midnight.
  app.Seconds(1);
  EXPECT_TRUE(slot->ActiveSelf());
  app.Seconds(2.5);
  EXPECT_FALSE(slot->ActiveSelf());
}

TEST_F(StarLeagueScreensTest, TheJoinBoxShowsItsCountdownClearOfTheJoinButton) {
  At(1, 3);
  League().RefreshActivity(false);
  // The league is open but not joined here, which is when the join box is shown.
  League().ChangePlayerInfo();
  ASSERT_TRUE(shell::SceneMgr::AddTopNode(StarActivityManager::kActivationBoxPath));
  app.Seconds(0.5);
  // The pointers are used below without another check, so a missing node has to stop the test.
  ASSERT_TRUE(FindNode("Root/Time") && FindNode("Root/Join") && FindNode("Root/Tip"));
  // From 3:00 to midnight.
  EXPECT_EQ(TextAt("Root/Time"), "21:00:00");
  // Compares the places on screen, as the nodes could overlap there whatever their own offsets
  // say.
  const engine::Rect time = FindNode("Root/Time")->Rect()->ScreenBounds();
  for (const char* other : {"Root/Join", "Root/Tip"})
    EXPECT_TRUE(time.Intersection(FindNode(other)->Rect()->ScreenBounds()).Empty()) << other;
}

TEST_F(StarLeagueScreensTest, TheLeagueDialogClosesItselfWhenTheSeasonRunsOut) {
  JoinAt(50);
  // One second before the end: after half a second the dialog is still there, at two seconds it
  // has closed without a press.
  SetUtc(DateTime(2024, 1, 1, 23, 59, 59, foundation::DateTimeKind::Local).ToUniversalTime());
  ASSERT_TRUE(shell::SceneMgr::AddTopNode<StarActivityDialog>(StarActivityManager::kDialogPath));
  app.Seconds(0.5);
  EXPECT_TRUE(FindNode("StarActivityDialog/Root"));
  app.Seconds(1.5);
  EXPECT_EQ(FindNode("StarActivityDialog/Root"), nullptr);
}

TEST_F(StarLeagueScreensTest, TheRankChangeShowsANewBigRankAtOnceAndASmallStepAsAGainedStar) {
  JoinAt(0);
  struct Case {
    // The rank before and after, then the stars shown 0.6 seconds after the start and at the end.
    // In the second case the two differ, since the new star is still in flight at 0.6.
    int oldBig, oldSmall, big, small, starsAt0_6, starsLater;
    bool flying;
  };
  const Case cases[] = {
      {1, 2, 2, 1, 1, 1, false},  // into a new big rank: shown at once
      {1, 1, 1, 2, 1, 2, true},   // a star more: it flies into the second place
      {1, 2, 1, 1, 1, 1, false},  // a star less
  };
  for (const Case& c : cases) {
    // The new rank is already stored when the box opens; the old one reaches it through InitData
    // alone.
    DB::StarActivity().SetRankLevelBig(c.big);
    DB::StarActivity().SetRankLevelSmall(c.small);
    League().UpdateRankConfig();
    auto* box = shell::SceneMgr::AddTopNode<StarActivityRankChangeBox>(
        "Prefabs/UI/Activity/StarActivity/StarActivityRankChangeBox");
    ASSERT_TRUE(box);
    box->InitData(c.oldBig, c.oldSmall);
    // Up to here the box still shows the old rank and offers no way to close it.
    app.Seconds(0.3);
    EXPECT_EQ(box->_starRankInfo->ShownBigRank(), c.oldBig);
    EXPECT_FALSE(box->_levelUp->ActiveSelf());
    EXPECT_FALSE(box->_close->Object().ActiveSelf());
    app.Seconds(0.3);
    EXPECT_TRUE(box->_levelUp->ActiveSelf());
    EXPECT_EQ(box->_starRankInfo->ShownBigRank(), c.big);
    EXPECT_EQ(box->_starRankInfo->ShownStars(), c.starsAt0_6) << c.oldSmall << "->" << c.small;
    EXPECT_EQ(box->_starRankInfo->_skeletonData->ActiveSelf(), c.flying);
    if (c.flying) {
      EXPECT_EQ(box->_starRankInfo->_skeletonData->GetTransform().LocalPosition(),
                box->_starRankInfo->_stars[1]->GetTransform().LocalPosition());
    }
    // Now 1.6 seconds in: the flight is over, its star counts as a shown one and the close button
    // has appeared.
    app.Seconds(1);
    EXPECT_TRUE(box->_close->Object().ActiveSelf());
    EXPECT_EQ(box->_starRankInfo->ShownStars(), c.starsLater);
    EXPECT_FALSE(box->_starRankInfo->_skeletonData->ActiveSelf());
    // Closed and given time to go, so that the next case starts with a box of its own.
    box->Close();
    app.Seconds(0.5);
  }
}

TEST_F(ActivityScreensTest, OnlyARowsChestOpensItsRewardTip) {
  Ranking().UpdateActivityState(false, 31);
  Ranking().Activate();
  Data().AIsMedals = {{1, 10}, {2, 20}};
  // More than the opponents' 10 and 20, so the player's own row is the first.
  Data().Medals = 30;
  auto* dialog = shell::SceneMgr::AddTopNode<WinningStreakRankDialog>(WinningStreakRankDialog::kPath);
  ASSERT_TRUE(dialog);
  app.Seconds(0.5);
  WinningStreakRankCellItem* own = dialog->_scrollView->CellAt(0);
  ASSERT_TRUE(own);
  // Presses on the name and the medal count land on the row but not on its chest, and must leave
  // the tip layer empty.
  for (const engine::Text* text : {own->_nameTex.Get(), own->_medalCountTex.Get()}) {
    ClickAt(ScreenCenter(text->Object()));
    app.Seconds(0.2);
    EXPECT_EQ(ContentOn(shell::LayerEnum::Tip), "") << text->GetText();
  }
  ASSERT_TRUE(Click(&own->_showRewardsButton->Object()));
  app.Seconds(0.2);
  EXPECT_EQ(ContentOn(shell::LayerEnum::Tip), WinningStreakRankRewardTip::kPath);
}

TEST_F(ActivityScreensTest, TheRankingListsPlacesWithTheirChestsAndTheHelpClosesOnce) {
  Ranking().UpdateActivityState(false, 31);
  Ranking().Activate();
  Data().AIsMedals = {{1, 10}, {2, 20}};
  Data().Medals = 30;
  Data().WinningStreakCount = 3;
  auto* dialog = shell::SceneMgr::AddTopNode<WinningStreakRankDialog>(WinningStreakRankDialog::kPath);
  ASSERT_TRUE(dialog);
  app.Seconds(0.5);
  WinningStreakRankScrollView* list = dialog->_scrollView.Get();
  ASSERT_TRUE(list);
  // The two opponents and the player.
  ASSERT_EQ(list->List()->ItemCount(), 3);
  WinningStreakRankCellItem* own = list->CellAt(0);
  ASSERT_TRUE(own);
  EXPECT_TRUE(own->Data().IsOwn);
  EXPECT_EQ(own->Object().Name(), "OwnItem");
  EXPECT_TRUE(own->_skeletonGraphic->Object().ActiveInTree());  // place 1 has a reward row
  EXPECT_TRUE(own->_skeletonGraphic->IsLooping(0));
  WinningStreakRankCellItem* other = list->CellAt(1);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->Object().Name(), "OtherItem");
  EXPECT_FALSE(other->_skeletonGraphic->Object().ActiveSelf());  // no reward for place 2
  // The separate row for the player agrees with the list.
  EXPECT_EQ(dialog->_ownItem->Data().Ranking, 1);

  // Stages 1, 3, 5 and a streak of 3: the next win makes 4 and pays stage 3's medals, the second sector.
  EXPECT_EQ(dialog->_turntable->ArrowIndex(), 1);
  // The arrow stands at 72 degrees for the first sector and 36 less for each further one: 72 - 36
  // = 36.
  EXPECT_FLOAT_EQ(dialog->_turntable->_arrowTran->GetTransform().LocalEulerAngles().z, 36);
  EXPECT_EQ(dialog->_turntable->_arrowMedalTex->GetText(), "x2");
  EXPECT_EQ(dialog->_turntable->_medalsTex[0]->GetText(), "x1");
  // With three stages the fourth sector has no medals to show.
  EXPECT_EQ(dialog->_turntable->_medalsTex[3]->GetText(), "");

  // The chest's button shows the place's rewards.
  ASSERT_TRUE(Click(&own->_showRewardsButton->Object()));
  app.Seconds(0.3);
  ASSERT_TRUE(FindNode("WinningStreakRankRewardTip/Node/Bg/Items/Cell"));
  ASSERT_TRUE(Click("WinningStreakRankRewardTip/Shade"));
  app.Seconds(0.3);
  EXPECT_EQ(FindNode("WinningStreakRankRewardTip/Node/Bg"), nullptr);

  ASSERT_TRUE(Click("WinningStreakRankDialog/Root/Help"));
  app.Seconds(0.5);
  auto* help = FindNode("WinningStreakRankHelpDialog/Root");
  ASSERT_TRUE(help);
  EXPECT_TRUE(FindNode("WinningStreakRankHelpDialog/Root/Tip"));
  ASSERT_TRUE(Click("WinningStreakRankHelpDialog/Root/Close"));
  // While the dialog is leaving it refuses to be closed again, so a second press cannot close what
  // lies beneath it.
  EXPECT_FALSE(help->Parent()->GetComponent<WinningStreakRankHelpDialog>()->CanClose());
  app.Seconds(0.5);
  EXPECT_EQ(FindNode("WinningStreakRankHelpDialog/Root"), nullptr);
  EXPECT_TRUE(FindNode("WinningStreakRankDialog/Root"));
}

TEST_F(ActivityScreensTest, TheWheelMarksTheNextWinsSectorAndTheHighStages) {
  auto& constants = SetWinningStreakConstants(2);
  // Five stages, one for each sector, with a gap at 5 wins.
  constants.StageCorrespondingMedal = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 5}};
  Ranking().InitData();
  engine::SceneObject* holder = app->CreateObject("Holder");
  auto* wheel = WinningStreakRankTurntable::Build(holder, {0, 0, 300, 170});
  // Streak, expected sector, expected skin. The sector is that of the highest stage the next win
  // reaches: a streak of 3 makes 4 and marks sector 3, one of 5 makes 6 and marks sector 4, and
  // one of 9 stays at the last sector.
  const std::tuple<int, int, std::string> table[] = {
      {0, 0, "low_level"}, {3, 3, "high_level"}, {5, 4, "high_level"}, {9, 4, "high_level"}, {1, 1, "low_level"}};
  for (const auto& [streak, sector, skin] : table) {
    Data().WinningStreakCount = streak;
    // With -1 the wheel finds the sector from the streak.
    wheel->Init(-1);
    EXPECT_EQ(wheel->ArrowIndex(), sector) << streak;
    // Compares angles up to full turns: sector 3 is at 72 - 108 = -36 degrees, which may be read
    // back as 324.
    EXPECT_NEAR(std::remainder(wheel->_arrowTran->GetTransform().LocalEulerAngles().z - (72.f - 36.f * sector), 360.f),
                0, 1e-3);
    EXPECT_EQ(wheel->_skeletonGraphic->Skin(), skin) << streak;
  }
  // A given arrow stays where it is put; the marked sector still sets the skin.
  Data().WinningStreakCount = 0;
  wheel->Init(4);
  EXPECT_EQ(wheel->ArrowIndex(), 4);
  EXPECT_EQ(wheel->_arrowMedalTex->GetText(), "x5");
  EXPECT_EQ(wheel->_skeletonGraphic->Skin(), "low_level");
}

TEST_F(ActivityScreensTest, TheFailTipsShowTheNextWinsMedalsAndTheWheel) {
  engine::SceneObject* one = app->CreateObject("One");
  engine::SceneObject* two = app->CreateObject("Two");
  Data().WinningStreakCount = 3;
  ShowWinningStreakFailTips(*one, *two);
  // Stages 1, 3 and 5: the fourth win in a row pays what stage 3 does.
  EXPECT_EQ(TextAt("One/WinningStreakTip"), "Don't lose your streak! Next win: x2 medals");
  auto* wheel = two->GetComponent<WinningStreakRankFailTipTwo>()->Turntable();
  ASSERT_TRUE(wheel);
  EXPECT_EQ(wheel->ArrowIndex(), 1);
  // Shown again, the tips are refilled, not doubled.
  Data().WinningStreakCount = 0;
  ShowWinningStreakFailTips(*one, *two);
  EXPECT_EQ(TextAt("One/WinningStreakTip"), "Don't lose your streak! Next win: x1 medals");
  // Read through the pointer taken before the second call, so the wheel has to be the same one,
  // set back to the first sector.
  EXPECT_EQ(wheel->ArrowIndex(), 0);
  EXPECT_EQ(two->Children().size(), 1u);
}

// The start tip, the fail tip and the wheel promise what the next counted win then pays, over stage sets with and
// without a stage 0 and with gaps between the stages.
TEST_F(ActivityScreensTest, EveryTipPromisesWhatTheNextWinPays) {
  // Each set maps a number of wins in a row to medals, and the highest stage reached pays. For
  // stages 1, 3 and 5 the seven wins pay 1, 1, 2, 2, 5, 5 and 5; for stages 2 and 6 they pay 0, 4,
  // 4, 4, 4, 9 and 9.
  const data::IntMap stageSets[] = {
      {{0, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 10}},  // the shipped set
      {{1, 1}, {3, 2}, {5, 5}},
      {{2, 4}, {6, 9}},  // the first win pays nothing
      {{1, 3}},
  };
  Ranking().UpdateActivityState(false, 31);
  Ranking().Activate();
  engine::SceneObject* hud = app->CreateObject("Hud");
  hud->MakeRect();
  WinningStreakStartTip* start = WinningStreakStartTip::Place(*hud);
  engine::SceneObject* one = app->CreateObject("One");
  engine::SceneObject* two = app->CreateObject("Two");
  // Runs on through the sets, so that no level is won twice: 28 wins take levels 31 to 58.
  int level = 31;
  for (const data::IntMap& stages : stageSets) {
    EditConfig<WinningStreakConst>().StageCorrespondingMedal = stages;
    // A new set starts without a streak, or its first wins would be paid as later ones.
    Data().WinningStreakCount = 0;
    for (int win = 1; win <= 7; ++win) {
      SCOPED_TRACE(::testing::Message() << "stages of " << stages.size() << ", win " << win);
      // Keeps the stored level one below the level about to be won.
      DB::User().SetMaxPassedLevel(level - 1);
      start->Show(-1);
      ShowWinningStreakFailTips(*one, *two);
      // The texts are taken before the win is counted, because counting it lengthens the streak
      // and changes the promise.
      const std::string startTip = TextAt("Hud/Root/Medals");
      const std::string failTip = TextAt("One/WinningStreakTip");
      const WinningStreakRankTurntable* wheel = two->GetComponent<WinningStreakRankFailTipTwo>()->Turntable();
      const std::string arrow = wheel->_arrowMedalTex->GetText();
      const auto [added, pay] = Ranking().AddMedals(true, level++);
      // An uncounted win would pay nothing and leave the streak as it was, so the comparisons
      // after it would say little.
      ASSERT_TRUE(added);
      EXPECT_EQ(startTip, "Win to earn x" + std::to_string(pay) + " medals");
      EXPECT_EQ(failTip, "Don't lose your streak! Next win: x" + std::to_string(pay) + " medals");
      EXPECT_EQ(arrow, "x" + std::to_string(pay));
    }
  }
}

TEST_F(ActivityScreensTest, TheStartTipDropsInOnTheBoostersAndLeavesAfterThreeSeconds) {
  Ranking().UpdateActivityState(false, 31);
  Ranking().Activate();
  engine::SceneObject* holder = app->CreateObject("Hud");
  holder->MakeRect();
  // Placed but hidden; from now on it reacts to the events by itself.
  WinningStreakStartTip* tip = WinningStreakStartTip::Place(*holder);
  EXPECT_FALSE(tip->Showing());
  foundation::EventDispatcher::DispatchEvent<play::StarBoosterEvent>(nullptr, std::map<data::PropID, int>(), true);
  // The tip is still hidden at 1.5 seconds and up at 2.5. By 6 seconds its three are over,
  // whenever in that second it came.
  app.Seconds(1.5);
  EXPECT_FALSE(tip->Showing());  // the boosters' own animations first
  app.Seconds(1);
  EXPECT_TRUE(tip->Showing());
  EXPECT_EQ(TextAt("Hud/Root/Medals"), "Win to earn x1 medals");
  app.Seconds(3.5);
  EXPECT_FALSE(tip->Showing());

  // Here there is no booster animation to wait for, so one frame is enough.
  foundation::EventDispatcher::DispatchEvent<play::BoosterUnlockEvent>(nullptr);
  app.Frames(1);
  EXPECT_TRUE(tip->Showing());
  // A new level's call starts over; off season it shows nothing.
  Data().State = ActivityState::Ended;
  // Called while the tip is still up, so this also shows that a call without a season takes a
  // visible tip away.
  tip->Show(-1);
  EXPECT_FALSE(tip->Showing());
}

}  // namespace
}  // namespace activities
