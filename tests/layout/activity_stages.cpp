/*
 * Builds the list of activity screens that can be put on show, each a Stage with a path, a place
 * to start from and a function that opens the screen. That function runs later than the list is
 * built, prepares the player's records where the screen needs them, and returns the object now on
 * view, or null if it could not be reached. Tips also carry kTipSeconds. Activity managers and DB
 * records are shared, so what one opener writes there is what a later one finds.
 */
#include "activities/battle_pass/battle_pass_controller.h"
#include "activities/battle_pass/battle_pass_screens.h"
#include "activities/common/rewards_tip.h"
#include "activities/endless_treasure/endless_treasure_screens.h"
#include "activities/goldblock/gold_block_box.h"
#include "activities/goldblock/gold_block_tips.h"
#include "activities/road_to_riches/road_to_riches_screens.h"
#include "activities/specialblock/special_block_reward_dialog.h"
#include "activities/star_league/star_activity_manager.h"
#include "activities/star_league/star_league_screens.h"
#include "activities/turntable/turntable_dialog.h"
#include "activities/victories/victories_screens.h"
#include "activities/winning_streak/winner_streak_rank_manager.h"
#include "activities/winning_streak/winning_streak_board.h"
#include "activities/winning_streak/winning_streak_screens.h"
#include "data/db.h"
#include "data/records/star_activity.h"
#include "data/records/user.h"
#include "data/records/winning_streak_rank.h"
#include "engine/services.h"
#include "layout/screen_stages.h"
#include "play/ports/activities_port.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/scene_mgr.h"
#include "support/pointer_driver.h"

namespace layout {
namespace {

using data::DB;
using engine::SceneObject;
using shell::LayerEnum;
using shell::SceneMgr;

// For openers that do not use the result of the opening call: the screen is read back from its
// layer instead.
SceneObject* Popup() { return ContentOf(LayerEnum::Popup); }
SceneObject* Tip() { return ContentOf(LayerEnum::Tip); }
template <class T>
SceneObject* NodeOf(T* content) {
  // Passes null on, so a screen that failed to open becomes a null result instead of being
  // dereferenced.
  return content ? &content->Object() : nullptr;
}

// The rewards of a place at the top of a board, at their largest.
const data::IntMap kPrize = {{0, 9'999'999}, {10, 999}, {11, 999}, {13, 999}};

// The reward tip that a press on a reward of the dialog opens, beside it.
template <class Tip>
SceneObject* TipBeside(const Wait& wait, const std::function<void()>& openDialog, const char* target) {
  openDialog();
  // Gives the dialog a second before its nodes are searched.
  wait(1);
  SceneObject* node = testing_support::FindNode(target);
  // The tip is opened only once its target is found, so a missing reward leaves no empty tip
  // behind.
  Tip* tip = node ? Tip::Open() : nullptr;
  if (!tip) return nullptr;
  tip->ShowReward(*node, kPrize);
  return &tip->Object();
}

// A tip of the gold block that nothing in the game opens, on the tip layer as a tip opens.
template <class Tip>
Stage BesideGoldBlock(void (*show)(Tip& tip, const SceneObject& target)) {
  // The function pointer is captured by value because the stage outlives this call.
  return {Tip::kPath, Where::Home,
          [show](const Wait&) -> SceneObject* {
            SceneObject* target = testing_support::FindNode("SceneMainContent/TopBottom/GoldBlock");
            // The entrance is looked up first, so that without it nothing is added to the tip
            // layer.
            Tip* tip = target ? SceneMgr::AddNode<Tip>(Tip::kPath, LayerEnum::Tip) : nullptr;
            if (!tip) return nullptr;
            show(*tip, *target);
            return &tip->Object();
          },
          kTipSeconds};
}

activities::StarActivityManager& League() { return activities::StarActivityManager::Instance(); }
activities::WinnerStreakRankManager& Medals() { return activities::WinnerStreakRankManager::Instance(); }

// The league joined, with the player and the opponents at their most stars.
void JoinLeague() {
  // Several stages join the league, in whatever order they are opened, so activation is skipped
  // when it has already happened.
  if (!League().IsGetJoinReward()) League().ActivationActivity();
  // Written before the list is updated, so that the update runs with the new count in the record.
  DB::StarActivity().SetStarCount(9'999);
  League().UpdatePlayerList();
}

// The medal ranking taken part in, with a long streak.
void JoinMedalRanking() {
  // The level after the highest one passed: with 40 passed, the ranking is asked about 41.
  const int level = DB::User().MaxPassedLevel() + 1;
  Medals().UpdateActivityState(false, level);
  // The state is brought up to date first, and only a ranking not yet activated is activated, so
  // repeated calls go straight on to the figures.
  if (!Medals().IsHasState(activities::ActivityState::Activated)) Medals().Activate();
  // A reference into the record, so the two assignments below change the stored data and not a
  // copy.
  data::WinningStreakRankingData& data = DB::WinningStreakRank().WinningStreakRankingData();
  data.Medals = 9'999;
  data.WinningStreakCount = 99;
}

void AddBattlePass(std::vector<Stage>& stages) {
  using Controller = activities::BattlePassController;
  // With no fourth value given, Stage's own default applies; in this list only tips set it.
  stages.push_back({Controller::BattlePassDialogPath, Where::Home, [](const Wait&) {
                      Controller::OpenBattlePassDialog(true);
                      return Popup();
                    }});
  stages.push_back({Controller::BuyBattlePassBoxPath, Where::Home, [](const Wait&) {
                      Controller::OpenBuyBattlePassDialog();
                      return Tip();
                    }});
  // The return type is spelled out because the branches return both nullptr and a pointer, from
  // which a lambda cannot deduce one type.
  stages.push_back({Controller::BattlePassGuideBoxPath, Where::Home, [](const Wait& wait) -> SceneObject* {
                      Controller::OpenBattlePassDialog(true);
                      wait(1);
                      // The guide is reached through the dialog's own help button. If the press
                      // fails the stage gives null, instead of passing off something else on the
                      // tip layer as the guide.
                      if (!Press("BattlePassDialog/Root/Progress/Help")) return nullptr;
                      wait(0.2);
                      return Tip();
                    }});
  // Beside a reward on either side of the tier list.
  for (const char* side : {"Item/Free", "Item/Paid"})
    stages.push_back({Controller::BattlePassActivityRewardTipPath,
                      Where::Home,
                      [side](const Wait& wait) {
                        // Both stages share one path and differ in the node they search for. The
                        // side is captured by value, as the loop variable is gone when the opener
                        // runs.
                        return TipBeside<activities::BattlePassActivityRewardTip>(
                            wait, [] { Controller::OpenBattlePassDialog(true); }, side);
                      },
                      kTipSeconds});
}

void AddLeague(std::vector<Stage>& stages) {
  using activities::StarActivityManager;
  // Opened without JoinLeague, unlike the dialog that follows, since this box belongs to the step
  // before joining.
  stages.push_back({StarActivityManager::kActivationBoxPath, Where::Home,
                    [](const Wait&) { return NodeOf(SceneMgr::AddTopNode(StarActivityManager::kActivationBoxPath)); }});
  stages.push_back({StarActivityManager::kDialogPath, Where::Home, [](const Wait&) {
                      // Comes before the dialog is added, so that it opens on a joined league with
                      // its figures filled in.
                      JoinLeague();
                      return NodeOf(SceneMgr::AddTopNode(StarActivityManager::kDialogPath));
                    }});
  stages.push_back({activities::StarActivityDialog::kDescriptionPath, Where::Home, [](const Wait&) {
                      return NodeOf(SceneMgr::AddTopNode(activities::StarActivityDialog::kDescriptionPath));
                    }});
  stages.push_back({"Prefabs/UI/Activity/StarActivity/StarActivityRankChangeBox", Where::Home, [](const Wait&) {
                      JoinLeague();
                      auto* box = SceneMgr::AddTopNode<activities::StarActivityRankChangeBox>(
                          "Prefabs/UI/Activity/StarActivity/StarActivityRankChangeBox");
                      // The levels are read after JoinLeague has updated the players. A box that
                      // failed to open skips this, and NodeOf turns it into null.
                      if (box) box->InitData(League().BigRankLevel(), League().SmallRankLevel());
                      return NodeOf(box);
                    }});
  // As the league's end shows it, to a player ranked in it.
  stages.push_back({StarActivityManager::kEndingBoxPath, Where::Home, [](const Wait&) {
                      JoinLeague();
                      return NodeOf(SceneMgr::AddTopNode(StarActivityManager::kEndingBoxPath));
                    }});
  stages.push_back({activities::StarActivityRewardsTip::kPath,
                    Where::Home,
                    [](const Wait& wait) {
                      return TipBeside<activities::StarActivityRewardsTip>(
                          wait,
                          [] {
                            // Joining and opening both happen inside the callback, so TipBeside
                            // starts its wait after the dialog was added. The dialog itself is not
                            // returned, because the tip is the screen on show.
                            JoinLeague();
                            SceneMgr::AddTopNode(StarActivityManager::kDialogPath);
                          },
                          "StarRankItem/RewardBox");
                    },
                    kTipSeconds});
}

void AddMedalRanking(std::vector<Stage>& stages) {
  using namespace activities;
  stages.push_back({WinningStreakRankActivateDialog::kPath, Where::Home, [](const Wait&) {
                      // Updates the state without activating, in contrast to JoinMedalRanking,
                      // because this dialog is the one that offers the activation.
                      Medals().UpdateActivityState(false, DB::User().MaxPassedLevel() + 1);
                      return NodeOf(WinningStreakRankActivateDialog::Create(nullptr));
                    }});
  stages.push_back({WinningStreakRankDialog::kPath, Where::Home, [](const Wait&) {
                      JoinMedalRanking();
                      return NodeOf(SceneMgr::AddTopNode(WinningStreakRankDialog::kPath));
                    }});
  stages.push_back({WinningStreakRankHelpDialog::kPath, Where::Home,
                    [](const Wait&) { return NodeOf(WinningStreakRankHelpDialog::Create()); }});
  stages.push_back({WinningStreakRankGetMedalsDialog::kPath, Where::Home, [](const Wait&) {
                      WinningStreakRankGetMedalsDialog::Create(99, nullptr);
                      return Popup();
                    }});
  stages.push_back({WinningStreakRankEndDialog::kPath, Where::Home, [](const Wait&) {
                      // The end dialog needs a ranking that was taken part in, hence the same
                      // preparation as for the main one.
                      JoinMedalRanking();
                      return NodeOf(WinningStreakRankEndDialog::Create(nullptr));
                    }});
  stages.push_back({WinningStreakRankRewardTip::kPath,
                    Where::Home,
                    [](const Wait& wait) -> SceneObject* {
                      JoinMedalRanking();
                      SceneMgr::AddTopNode(WinningStreakRankDialog::kPath);
                      wait(1);
                      SceneObject* target = testing_support::FindNode("OwnItem/ShowRewards");
                      // TipBeside does not fit here: this tip receives its target and rewards in
                      // Create, not through Open and ShowReward. The target is checked first
                      // because it is passed by reference.
                      return target ? NodeOf(WinningStreakRankRewardTip::Create(*target, kPrize)) : nullptr;
                    },
                    kTipSeconds});
}

void AddOthers(std::vector<Stage>& stages) {
  using namespace activities;
  // Its look of the festival too.
  for (const char* path : {"Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityDialog",
                           "Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityDialogWinter"})
    stages.push_back({path, Where::Home, [path](const Wait&) -> SceneObject* {
                        // One class serves both looks, so the path alone decides which prefab is
                        // loaded.
                        auto* dialog = SceneMgr::AddNode<VictoriesActivityDialog>(path, LayerEnum::Popup);
                        if (!dialog) return nullptr;
                        // Adding the node is not the whole opening here; Show has to follow before
                        // the object is handed back.
                        dialog->Show();
                        return &dialog->Object();
                      }});
  stages.push_back({"Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityStartNoticeDialog", Where::Home,
                    [](const Wait&) { return NodeOf(VictoriesActivityEntrance::EnterActivityStartNoticeDialog()); }});
  stages.push_back({"Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityHelpDialog", Where::Home,
                    [](const Wait& wait) -> SceneObject* {
                      VictoriesActivityEntrance::EnterActivityDialog();
                      wait(1);
                      // The help dialog is read from the popup layer, where the main dialog was
                      // opened too, so a failed press must end in null or the wrong screen could
                      // be returned.
                      if (!Press("VictoriesActivityDialog/Root/Help")) return nullptr;
                      wait(0.2);
                      return Popup();
                    }});
  stages.push_back({EndlessTreasureDialog::kPath,
                    Where::Home,
                    [](const Wait&) { return NodeOf(EndlessTreasureDialog::Create()); }});
  // A press on a card's chest.
  stages.push_back({"EndlessTreasureRewardsTip", Where::Home,
                    [](const Wait& wait) -> SceneObject* {
                      EndlessTreasureDialog::Create();
                      wait(1);
                      // Takes the first card that has the component and is active in the tree, and
                      // calls its button handler directly. Hidden cards are passed over, and with
                      // no visible card the stage gives null.
                      for (SceneObject* node : testing_support::FindNodes("EndlessTreasureItem"))
                        if (auto* card = node->GetComponent<EndlessTreasureItem>(); card && node->ActiveInTree()) {
                          card->OnBoxButtonClick();
                          return Tip();
                        }
                      return nullptr;
                    },
                    kTipSeconds});
  // Nothing opens the gold block's tips: as their own openers show them, beside its entrance on the left.
  stages.push_back(BesideGoldBlock<GoldBlockBoxTip>([](GoldBlockBoxTip& tip, const SceneObject& target) {
    tip.ShowReward(target, kPrize);
  }));
  stages.push_back(BesideGoldBlock<GoldBlockItemTip>(
      [](GoldBlockItemTip& tip, const SceneObject& target) { tip.ShowReward(target, 10); }));
  stages.push_back({RoadToRichesDialog::kPath,
                    Where::Home,
                    [](const Wait&) { return NodeOf(RoadToRichesDialog::Open()); }});
  stages.push_back({GoldBlockBox::kPath, Where::Home, [](const Wait&) { return NodeOf(GoldBlockBox::Open()); }});
  stages.push_back({SpecialBlockRewardDialog::kPath, Where::Home, [](const Wait&) {
                      SpecialBlockRewardDialog::Create(kPrize, nullptr);
                      return Popup();
                    }});
  // The path ends in the skin's number, 0 or 1. The opener captures just that number and builds
  // the path again when it runs.
  for (const int skin : {0, 1})
    stages.push_back({TurntableDialog::kPathPrefix + std::to_string(skin),
                      Where::Home,
                      [skin](const Wait&) {
                        return NodeOf(SceneMgr::AddTopNode(TurntableDialog::kPathPrefix + std::to_string(skin)));
                      }});
}

}  // namespace

// Keeps the groups in a fixed order, and the stages within each in the order they were added.
// Building the list opens nothing and touches no record, as that work sits in the openers.
std::vector<Stage> ActivityStages() {
  std::vector<Stage> stages;
  AddBattlePass(stages);
  AddLeague(stages);
  AddMedalRanking(stages);
  AddOthers(stages);
  return stages;
}

}  // namespace layout
