// Every path where something the player did pays for a grant, killed at each commit inside it: after a restart
// (a new store on the same file, the records read again) the grant is there exactly once, or what pays for it is
// still unpaid.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle_pass/five_tiers.h"
#include "activities/endless_treasure/endless_treasure_manager.h"
#include "activities/goldblock/gold_product_manager.h"
#include "activities/road_to_riches/road_to_riches_manager.h"
#include "activities/specialblock/special_block_reward_manager.h"
#include "activities/specialblock/special_block_tables.h"
#include "activities/star_league/star_activity_manager.h"
#include "activities/turntable/turntable_dialog.h"
#include "activities/victories/victories_activity_mgr.h"
#include "activities/victories/victories_screens.h"
#include "activities/winning_streak/winner_streak_rank_manager.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/all_records.h"
#include "economy/adboxes/free_gold.h"
#include "economy/chest/star_chest.h"
#include "economy/userlevel/user_level_reward_manager.h"
#include "engine/kv_store.h"
#include "play/ports/activities_port.h"
#include "shell/kit/kit.h"
#include "shell/ui/layer_manager.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/scripted_ads.h"
#include "support/time_zone.h"
#include "support/ui_layers.h"

namespace activities {
namespace {

using data::DB;
using data::PropID;
using testing_support::Click;
using testing_support::ContentOn;
using testing_support::GameOptions;
using testing_support::RunningGame;
using Values = std::vector<int64_t>;

// Saturday 2026-03-07 12:00 UTC: inside the shipped treasure's window.
constexpr int64_t kTreasureMillis = 1'772'884'800'000;
// The running game's own clock is on the first day of the shipped gold blocks' period 200.
constexpr int kGoldPeriod = 200;
constexpr int kRowOfTwelve = 5;  // of the shipped table: 12 blocks for 100 gold and a hint

// Friday 2026-03-13 09:00 UTC: an open day of the shipped victories event.
constexpr int64_t kVictoriesMillis = 1'773'392'400'000;

// The dialog may exist under either name, and null means neither is present. It is searched for on
// each call, so no pointer is kept from one step of a path to the next.
TurntableDialog* Wheel() {
  for (const char* name : {"TurntableDialog0", "TurntableDialog1"})
    if (engine::SceneObject* node = testing_support::FindNode(name)) return node->GetComponent<TurntableDialog>();
  return nullptr;
}

bool RewardsShown() { return ContentOn(shell::LayerEnum::Popup) == "RewardsDialog"; }
void CloseAllPopups() { shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll(); }

// One case of the test. RunPath starts the game from the options, lets ready set the scene,
// records the values, runs pay with commits counted, restarts and records the values again. The
// cause must change when the path is paid, since it is what shows that the player's side was used
// up.
struct GrantPath {
  const char* name;
  GameOptions options;
  // Enters this level before the path runs.
  int level = 0;
  // Milliseconds; 0 keeps the clock the running game starts with.
  int64_t clockMillis = 0;
  // Brings the game to the moment the path starts; its commits are not the path's.
  std::function<void(RunningGame&)> ready = nullptr;
  // The path itself, until its grant is made.
  std::function<void(RunningGame&)> pay;
  // What pays for the grant, as the records hold it.
  std::function<Values()> cause;
};

// Found by googletest through the argument's namespace, so a failing case is printed by name.
void PrintTo(const GrantPath& path, std::ostream* out) { *out << path.name; }

// The grant: every count of the bag and the end of unlimited energy.
Values Probe(const GrantPath& path) {
  // The cause and the grant go into one list, so a single comparison covers both. A cause used up
  // without its grant, or a grant given with the cause still open, equals neither the unpaid nor
  // the paid list.
  Values values = path.cause();
  for (const auto& [prop, name] : data::kPropNames) values.push_back(DB::Bag().GetProp(prop));
  values.push_back(DB::Bag().EnergyUnlimitedUTCTime());
  return values;
}

struct Outcome {
  // Counts the commits made while the path runs, including the one that is refused.
  int commits = 0;
  Values before, after;
};

// Runs the path with the store stopped at its commit `killAt` (0: never), then starts again and reads the records.
Outcome RunPath(const GrantPath& path, int killAt) {
  // A copy, because the case itself is constant and is run many times. The prepare step is
  // replaced outright, so a case must not bring its own.
  GameOptions options = path.options;
  options.prepare = [] { testing_support::ScriptedAds::Install(); };
  // Loading has to wait until the clock is set below; otherwise the activities would start up on
  // the wrong date.
  if (path.clockMillis) options.load = false;
  // Only one of the two is filled, and game points at it for the rest of the run. Both are
  // declared out here so that the chosen one lives until the function returns.
  std::optional<RunningGame> home;
  std::optional<testing_support::LevelGame> level;
  RunningGame* game = nullptr;
  if (path.level) {
    game = &level.emplace(path.level, options);
  } else {
    game = &home.emplace(options);
    if (path.clockMillis) {
      game->clock->Set(path.clockMillis);
      game->FinishLoading();
    }
  }
  if (path.ready) path.ready(*game);
  Outcome run;
  // Taken after ready and before the hook is set, so commits of the set-up are neither counted nor
  // refused. Counting starts at 1, which is why a killAt of 0 never stops the store.
  run.before = Probe(path);
  (*game)->Store().SetCommitHook([&run, killAt] { return ++run.commits != killAt; });
  path.pay(*game);
  // The program ends here; the next opens the same file and reads the records as every start does.
  static_cast<testing_support::HeadlessEngine&>(*game).Restart();
  (*game)->SetDeviceClock(game->clock);
  // Read from the records the restarted game loaded from the file, so values that were only in
  // memory at the kill are lost.
  run.after = Probe(path);
  return run;
}

// Each name also becomes part of a test name, so it must be unique and use only letters, digits
// and underscores.
const GrantPath kPaths[] = {
    {.name = "GoldBlockRow",
     .options = {.passedLevel = 40,
                 .preset =
                     [] {
                       data::GoldBlock& record = DB::GoldBlock();
                       record.SetLastTimeOpenIssues(kGoldPeriod);
                       record.SetIsAutoEjectedDialog(true);
                       // 7 of 12 with 10 pending: 5 blocks complete the row and 5 remain. Paid,
                       // the cause shows row 6; unpaid, it still reads 5, 7 and 10.
                       record.SetGoldBlockActivityLevel(kRowOfTwelve);
                       record.SetGoldBlockCountInActivity(7);
                       record.SetGoldBlockCount(10);
                     }},
     .ready =
         [](RunningGame& game) {
           // The star league's join box comes first on this visit; the player closes it.
           game.Seconds(0.5);
           // While the join box is open the reward dialog cannot be the popup content that pay
           // waits for.
           ASSERT_TRUE(Click("StarActivityActivationBox/Root/Close"));
         },
     .pay = [](RunningGame& game) { game.RunUntil(RewardsShown, 10); },
     .cause =
         [] {
           const data::GoldBlock& record = DB::GoldBlock();
           return Values{record.GoldBlockActivityLevel(), record.GoldBlockCountInActivity(), record.GoldBlockCount()};
         }},
    {.name = "RoadStep",
     .options = {.passedLevel = 30},
     .ready = [](RunningGame&) { DB::RoadToRiches().SetPlayProgress(RoadToRichesManager::Instance().RewardInterval() - 1); },
     .pay = [](RunningGame&) { RoadToRichesManager::Instance().AddActivityProgress(); },
     .cause = [] { return Values{DB::RoadToRiches().PlayProgress()}; }},
    {.name = "TreasureCard",
     .options = {.passedLevel = 20},
     .clockMillis = kTreasureMillis,
     .pay =
         [](RunningGame&) {
           EndlessTreasureManager& treasure = EndlessTreasureManager::Instance();
           // The card to claim is the one right after the last unlocked step.
           const auto* front = treasure.GetEndlessTreasureInfoWithStep(treasure.CurrentUnlockStep() + 1);
           ASSERT_TRUE(front && treasure.UnlockFree(*front));
         },
     .cause = [] { return Values{DB::EndlessTreasureData().CurrentUnlockStep()}; }},
    {.name = "PassTier",
     .options = {.passedLevel = 20, .preset = FiveTiersUnlocked},
     .pay = [](RunningGame&) { ASSERT_TRUE(BattlePassManager::Instance().ClaimNormalReward(2)); },
     .cause = [] { return Values{BattlePassManager::Instance().IsNormalRewardCollected(2)}; }},
    {.name = "MedalSeasonReward",
     .options = {.passedLevel = 30},
     .ready =
         [](RunningGame&) {
           // A reference into the record, so the fields are changed in place and SaveData has to
           // be called to store them.
           data::WinningStreakRankingData& season = DB::WinningStreakRank().WinningStreakRankingData();
           season.State = 1 | 8 | 16;  // started, activated, its end due
           season.AIsMedals = {{1, 0}};
           // More than the 0 medals of the single rival entry, which fits the rank of 1 that pay
           // claims.
           season.Medals = 5;
           DB::WinningStreakRank().SaveData();
         },
     .pay = [](RunningGame&) { WinnerStreakRankManager::Instance().Receive(1, nullptr); },
     .cause = [] { return Values{DB::WinningStreakRank().WinningStreakRankingData().State}; }},
    {.name = "LevelUp",
     .options = {},
     .level = 11,
     .pay =
         [](RunningGame& game) {
           // As the merge that reaches the need does; the level's bar then opens the level-up dialog.
           economy::UserLevelRewardManager& level = economy::UserLevelRewardManager::Instance();
           // Exactly the needed score, the lowest value at which CheckLevelUp has to agree.
           DB::UserLevel().SetUserScore(level.NeedScore());
           ASSERT_TRUE(level.CheckLevelUp());
           level.LevelUp(nullptr);
           // Waits for the dialog, so commits made between the level-up and its opening belong to
           // the path too.
           game.RunUntil([] { return testing_support::FindNode("UseLevelRewardDialog") != nullptr; }, 5);
         },
     .cause = [] { return Values{DB::UserLevel().UserLevel()}; }},
    {.name = "FailureFreeGold",
     .options = {.passedLevel = 10},
     .ready =
         [](RunningGame&) {
           CloseAllPopups();
           // Free grants left; using one lowers the number, which is how the cause shows that the
           // video was spent.
           DB::User().SetSurFreeGoldNum(3);
           engine::SceneObject* home = testing_support::FindNode("SceneMainContent");
           ASSERT_TRUE(home);
           // Builds the button in a slot of its own on the home screen, so pay can find it by the
           // slot's name without a lost level.
           economy::ShowFreeGold(*shell::kit::Node(*home, "FreeGoldSlot", {0, 0, 300, 96}), nullptr);
         },
     .pay =
         [](RunningGame&) {
           testing_support::FindNode("FreeGoldSlot")->GetComponentInChildren<economy::FreeGold>(true)->ClickAd(nullptr);
           // The click only asks for the video, and the reported result leads to the grant. The
           // cast holds because RunPath installed the scripted ads before the game started.
           static_cast<testing_support::ScriptedAds&>(engine::Service<play::AdsPort>()).FinishVideo("succ");
         },
     .cause = [] { return Values{DB::User().SurFreeGoldNum()}; }},
    {.name = "StarChest",
     .options = {.passedLevel = 10},
     .ready =
         [](RunningGame&) {
           const economy::ModelChest* chest = economy::StarChest::GetNowModelChest();
           ASSERT_TRUE(chest);
           // Just enough stars to open the current chest.
           DB::Bag().SetProp(data::ToString(PropID::Star), chest->CompletedNum);
         },
     .pay = [](RunningGame&) { ASSERT_TRUE(economy::StarChest::Open(nullptr)); },
     .cause = [] { return Values{DB::Chest().IsReceived()}; }},
    {.name = "SpecialBlock",
     .options = {.passedLevel = 20},
     .pay =
         [](RunningGame&) {
           const auto* constants = data::ConfigManager::GetConfig<SpecialRewardConst>();
           ASSERT_TRUE(constants);
           // The block id comes from the loaded constants, so the case follows the shipped
           // configuration.
           SpecialBlockRewardManager::Instance().OnProductsCollect(constants->AssimilationBlockId, nullptr);
         },
     .cause =
         [] {
           return Values{DB::SpecialBlockData().RewardCount(), DB::SpecialBlockData().AvailableDailyCount()};
         }},
    {.name = "VictoriesChests",
     .options = {.passedLevel = 30},
     .clockMillis = kVictoriesMillis,
     .ready =
         [](RunningGame& game) {
           CloseAllPopups();
           // Five wins give the dialog something to claim; the assertion on CanReceiveNum below
           // confirms it before the path starts.
           for (int win = 0; win < 5; ++win) VictoriesActivityMgr::Instance().SetData(true);
           VictoriesActivityDialog* dialog = VictoriesActivityEntrance::EnterActivityDialog();
           ASSERT_TRUE(dialog);
           game.Seconds(0.5);
           ASSERT_GT(dialog->CanReceiveNum(), 0);
         },
     .pay =
         [](RunningGame& game) {
           // Looked up again because ready and pay share no variables.
           testing_support::FindNode("VictoriesActivityDialog")->GetComponent<VictoriesActivityDialog>()
               ->ClickPlayOrReceive();
           game.RunUntil(RewardsShown, 5);
         },
     .cause = [] { return Values(DB::VictoriesActivity().ReceivedChests().begin(),
                                 DB::VictoriesActivity().ReceivedChests().end()); }},
    {.name = "LeagueSeasonReward",
     .options = {.passedLevel = 20},
     .ready =
         [](RunningGame& game) {
           // Joined this season and first on its board; a week later it is over.
           StarActivityManager& league = StarActivityManager::Instance();
           // Lets the join box open by itself first, so that closing the popups removes it and it
           // cannot appear in the middle of the path.
           game.RunUntil([] { return DB::StarActivity().IsAutoEjectedDialog(); });
           CloseAllPopups();
           league.ActivationActivity();
           league.AddPoint(500);
           // Seven days in milliseconds, enough to end the season joined above. The refresh has to
           // come after it to notice that.
           game.clock->Advance(7 * 86'400'000LL);
           league.RefreshActivity(false);
           league.ChangePlayerInfo();
         },
     .pay =
         [](RunningGame&) {
           StarActivityManager& league = StarActivityManager::Instance();
           const auto mine = league.GetMyRankInfo();
           // Without a rank entry or its rewards there would be nothing to settle.
           ASSERT_TRUE(mine && mine->RewardsInfo());
           league.SettleAccounts(*mine);
         },
     .cause =
         [] {
           // Settled, or the next season begun after it.
           const data::StarActivity& league = DB::StarActivity();
           // The first value joins two states, because a restart may find the season settled or
           // the next one already begun. Either counts as paid, so the comparison does not depend
           // on which one the start produced.
           return Values{league.IsGetReward() || league.StarCount() == 0, league.RankLevelBig(), league.RankLevelSmall()};
         }},
    {.name = "TurntableSpin",
     .options = {.passedLevel = 5},
     .ready =
         [](RunningGame& game) {
           CloseAllPopups();
           // Opened through the port and not by a click, after the popups are closed so that
           // nothing else holds the layer.
           engine::Service<play::ActivitiesPort>().ShowTurntable(shell::LayerEnum::Popup, [](bool) {});
           game.Seconds(0.6);
           ASSERT_TRUE(Wheel());
         },
     .pay =
         [](RunningGame& game) {
           Wheel()->ClickFree();
           // Waits for the wheel to stop, so everything stored during the spin falls inside the
           // path. The condition uses the dialog directly, so it has to stay open until then.
           game.RunUntil([] { return !Wheel()->Spinning(); }, 20);
         },
     .cause =
         [] {
           return Values{DB::Turntable().CurrentGetRewardIds().Count(), DB::Turntable().WatchAdTimesOneDay(),
                         DB::Turntable().ShowTimes()};
         }},
    {.name = "LevelWin",
     .options = {},
     .level = 14,
     .pay =
         [](RunningGame& game) {
           // Ends the level as won straight from the model, without playing it; the two frames let
           // the rest of the game react.
           testing_support::LevelGame::Model().End(true);
           game.Frames(2);
         },
     .cause = [] { return Values{DB::User().MaxPassedLevel(), DB::User().SumStar()}; }},
};

class GrantKill : public testing::TestWithParam<GrantPath> {
 protected:
  // Schedules are read in local time, so the zone is fixed for all restarts of a case.
  testing_support::ScopedTimeZone utc{"UTC"};
};

TEST_P(GrantKill, EachCommitOfThePathLeavesTheGrantOnceOrItsCauseUnpaid) {
  const GrantPath& path = GetParam();
  // The run without a kill supplies the number of commits and the two accepted results. A path
  // with 3 commits is then run three more times, stopped at the first, second and third.
  const Outcome whole = RunPath(path, 0);
  ASSERT_GT(whole.commits, 0) << "the path commits nothing";
  // Without this check and the one before it, the loop below could pass while testing nothing.
  ASSERT_NE(whole.before, whole.after) << "the path grants nothing";
  for (int kill = 1; kill <= whole.commits; ++kill) {
    const Outcome killed = RunPath(path, kill);
    // The set-up must reach the same state each time, or comparing with the first run would mean
    // nothing.
    EXPECT_EQ(killed.before, whole.before) << "kill " << kill;
    // Only the two complete states are accepted, so a partly stored grant or a double one fails.
    EXPECT_TRUE(killed.after == whole.before || killed.after == whole.after)
        << path.name << ", killed at commit " << kill << " of " << whole.commits << ": "
        << testing::PrintToString(killed.after) << " is neither unpaid " << testing::PrintToString(whole.before)
        << " nor paid once " << testing::PrintToString(whole.after);
  }
  // Keeps the number of kill points in the test report, so a path that gains or loses commits can
  // be noticed.
  RecordProperty("commits", whole.commits);
  std::printf("%s: %d commit points\n", path.name, whole.commits);
}

INSTANTIATE_TEST_SUITE_P(Paths, GrantKill, testing::ValuesIn(kPaths),
                         [](const testing::TestParamInfo<GrantPath>& info) { return info.param.name; });

}  // namespace
}  // namespace activities
