/*
 * Lists the stages that put message boxes, tips, reward dialogs and purchase dialogs on the home
 * screen for the layout check. A stage pairs a template path with a callback that opens the screen
 * and returns the object to inspect, or null when a dialog or its anchor could not be had. Some
 * stages also give a time in seconds, and one gives a closing step. Three helpers append to one
 * vector in turn. Building the list opens nothing, because the callbacks run later, so they
 * capture their loop values by copy; the captured text pointers refer to literals and outlive the
 * loops.
 */
#include "activities/victories/victories_activity_mgr.h"
#include "economy/adboxes/ad_reward_box_tip.h"
#include "economy/energy/energy_box.h"
#include "economy/pigbank/end_pig_bank_dialog.h"
#include "economy/pigbank/pig_bank_dialog.h"
#include "economy/rewards/create_reward_dialog.h"
#include "economy/rewards/rewards_dialog.h"
#include "economy/rewards/rewards_tip.h"
#include "economy/userlevel/use_level_reward_dialog.h"
#include "engine/services.h"
#include "layout/screen_stages.h"
#include "play/ports/prop_offer_port.h"
#include "shell/ui/boxes/make_sure_box.h"
#include "shell/ui/boxes/msg_box_dialog.h"
#include "shell/ui/boxes/no_wifi_box.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/scene_mgr.h"
#include "shell/ui/tips/msg_tip.h"
#include "shell/ui/tips/tip_view.h"
#include "shell/ui/tips/wait_tip.h"
#include "shell/ui/waiting_dialog.h"
#include "support/pointer_driver.h"

namespace layout {
namespace {

using data::PropID;
using engine::SceneObject;
using shell::LayerEnum;

// For openers whose own result is not used here. It reads the popup layer, so it has to be called
// after the opener, and the opener must put its box on that layer.
SceneObject* Popup() { return ContentOf(LayerEnum::Popup); }
// The same for the tip layer; a screen added to another layer would not be picked up here.
SceneObject* Tip() { return ContentOf(LayerEnum::Tip); }

// The texts the game shows in its message box and tips.
constexpr const char* kMessages[] = {
    "Language124",  "Language125",  "Language135",  "Language153",  "Language219",  "Language220",  "Language238",
    "Language240",  "Language2419", "Language242",  "Language243",  "Language245",  "Language246",  "Language247",
    "Language248",  "Language321",  "Language376",  "Language398",  "Language53",   "Language54",   "Language55",
    "Language644",  "Language3250", "Language3251", "Language3252", "Language3253", "Language3254", "Language3256",
    "Language3257", "Language3258", "Language3259", "Language3260", "Language3261", "Language3262", "Language3263",
    "Language3264", "Language3265", "Language3266", "Language3267", "Language3268", "Language3269", "Language3270"};
// The questions of the settings' confirmation box.
constexpr const char* kQuestions[] = {"Language583", "Language584"};

// Rewards as the game grants them, from one to the eight that the dialog shows, at their largest.
constexpr const char* kRewardSets[] = {
    "0:9999999",
    "0:9999999|10:999|11:999",
    "0:1000|10:4|11:4|13:3|21:60",
    "0:9999999|10:999|11:999|12:999|13:999",
    "0:9999999|10:999|11:999|12:999|13:999|2:99|21:1440|20:1",
};

// A chest idles, opens and lets its cells fly out.
constexpr double kChestSeconds = 6;
// The chest still closed, before it opens.
constexpr double kClosedChestSeconds = 0.8;

// The rewards of a box at their largest.
const data::IntMap kPrize = {{0, 9'999'999}, {10, 999}, {11, 999}, {13, 999}};

// Each prop gets two stages in AddPropDialogs, the offer to buy it and the notice that it has run
// out, so these seven make fourteen.
constexpr PropID kSoldProps[] = {PropID::Hint,      PropID::Freeze,      PropID::Magic,     PropID::Refresh,
                                 PropID::ExtraTime, PropID::ShoppingCar, PropID::StarDouble};

// Each message key is shown three ways, as a box, a message tip and a tip view, so the 42 keys
// give 126 stages. The two questions and the three single screens bring the total to 131. A text
// added to kMessages is therefore checked in all three templates without further work.
void AddMessages(std::vector<Stage>& stages) {
  for (const char* key : kMessages) {
    stages.push_back({shell::MsgBoxDialog::kPath, Where::Home, [key](const Wait&) {
                        shell::CreateMsgBoxDialog(key, nullptr, true, "Language53");
                        return Popup();
                      }});
    // Tips pass kTipSeconds explicitly, while the boxes leave the time at the default of Stage.
    stages.push_back({shell::MsgTip::kPath,
                      Where::Home,
                      [key](const Wait&) {
                        shell::ShowMsgTip(key);
                        return Tip();
                      },
                      kTipSeconds});
    stages.push_back({shell::TipView::kPath,
                      Where::Home,
                      [key](const Wait&) {
                        shell::ShowTipView(key);
                        return Tip();
                      },
                      kTipSeconds});
  }
  for (const char* key : kQuestions)
    stages.push_back({shell::MakeSureBox::kPath, Where::Home, [key](const Wait&) -> SceneObject* {
                        // AddTopNode hands back the new box, so the stage returns that very object
                        // and does not have to look it up on a layer.
                        auto* box = shell::SceneMgr::AddTopNode<shell::MakeSureBox>(shell::MakeSureBox::kPath);
                        if (!box) return nullptr;
                        // The question is filled in after the box exists, which is why the null
                        // check has to come before this line.
                        box->InitData(key, nullptr, nullptr);
                        return &box->Object();
                      }});
  stages.push_back({shell::NoWifiBox::kPath, Where::Home, [](const Wait&) {
                      // The layer named here must stay the one that Popup() reads, since the
                      // result of AddNode is dropped.
                      shell::SceneMgr::AddNode<shell::NoWifiBox>(shell::NoWifiBox::kPath, LayerEnum::Popup);
                      return Popup();
                    }});
  stages.push_back({shell::WaitTip::kPath, Where::Home, [](const Wait&) {
                      shell::SceneMgr::AddNode<shell::WaitTip>(shell::WaitTip::kPath, LayerEnum::Tip);
                      return Tip();
                    }});
  // It stays until its opener closes it, so the stage does, before the next screen is drawn under it.
  stages.push_back({shell::WaitingDialog::kPath, Where::Home,
                    [](const Wait&) -> SceneObject* {
                      shell::WaitingDialog* waiting = shell::SceneMgr::OpenWaiting(-1, 0);
                      if (!waiting) return nullptr;
                      // The progress goes through the scene manager and not through the dialog, so
                      // the waiting dialog has to be open first.
                      shell::SceneMgr::SetWaitingProgress(0.99f);
                      return &waiting->Object();
                    },
                    kSettleSeconds, [] { shell::SceneMgr::CloseWaiting(); }});
}

// Appends thirty stages: ten for the plain reward sets, eight for opened chests, eight for closed
// ones, two for the ad box tip and one each for the rewards tip and the level reward dialog. The
// chest stages differ mainly in how long they wait, since the same dialog is inspected before and
// after the chest opens.
void AddRewards(std::vector<Stage>& stages) {
  for (const char* rewards : kRewardSets) {
    // Every set is opened twice, here with a place given and in the next stage with default
    // options, so the layout is covered both ways.
    stages.push_back({economy::RewardsDialog::kPath, Where::Home, [rewards](const Wait&) -> SceneObject* {
                        auto* dialog = economy::CreateRewardDialog(std::string_view(rewards),
                                                                   {.place = play::REWARD_PLACE::AdLevelBoxDouble});
                        return dialog ? &dialog->Object() : nullptr;
                      }});
    stages.push_back({economy::RewardsDialog::kPath, Where::Home, [rewards](const Wait&) -> SceneObject* {
                        auto* dialog = economy::CreateRewardDialog(std::string_view(rewards), {});
                        return dialog ? &dialog->Object() : nullptr;
                      }});
  }
  // Out of each kind of chest, once it has opened.
  for (const economy::RewardType type : {economy::RewardType::Chest, economy::RewardType::Novice,
                                         economy::RewardType::VictoriesActivity, economy::RewardType::StarActivity})
    for (const char* rewards : {kRewardSets[1], kRewardSets[4]})
      stages.push_back({economy::RewardsDialog::kPath, Where::Home,
                        [type, rewards](const Wait&) -> SceneObject* {
                          // Only a set of three rewards and the full set of eight are used per
                          // chest type, a short and a full arrangement of cells.
                          auto* dialog = economy::CreateRewardDialog(std::string_view(rewards), {.type = type});
                          return dialog ? &dialog->Object() : nullptr;
                        },
                        kChestSeconds});
  // Each chest figure as it comes in, before it opens: the victories event names the box of its group first.
  for (const char* box : {"", "1", "2", "3", "4", "5"})
    stages.push_back({economy::RewardsDialog::kPath, Where::Home,
                      [box](const Wait&) -> SceneObject* {
                        // The name has to be set before the dialog is created. It is kept in the
                        // manager's single instance, not in the dialog, so each of these stages
                        // sets its own name and does not depend on which stage ran before.
                        activities::VictoriesActivityMgr::Instance().SetRewardBoxName(box);
                        auto* dialog = economy::CreateRewardDialog(
                            std::string_view(kRewardSets[1]), {.type = economy::RewardType::VictoriesActivity});
                        return dialog ? &dialog->Object() : nullptr;
                      },
                      kClosedChestSeconds});
  // The victories chest is left out here because the loop above already shows it closed, once for
  // each box name.
  for (const economy::RewardType type : {economy::RewardType::Chest, economy::RewardType::StarActivity})
    stages.push_back({economy::RewardsDialog::kPath, Where::Home,
                      [type](const Wait&) -> SceneObject* {
                        auto* dialog = economy::CreateRewardDialog(std::string_view(kRewardSets[1]), {.type = type});
                        return dialog ? &dialog->Object() : nullptr;
                      },
                      kClosedChestSeconds});
  // No screen opens the ad box's tip: as its own openers show it, beside the gold block entrance on the left.
  for (const bool word : {false, true})
    stages.push_back({economy::AdRewardBoxTip::kPath, Where::Home,
                      [word](const Wait&) -> SceneObject* {
                        // The tip is placed against a node of the home screen, so the stage works
                        // only while that screen stands.
                        SceneObject* target = testing_support::FindNode("SceneMainContent/TopBottom/GoldBlock");
                        // The tip is created only once its target is found, so a missing gold
                        // block leaves no stray tip behind.
                        economy::AdRewardBoxTip* tip = target ? economy::AdRewardBoxTip::Create() : nullptr;
                        if (!tip) return nullptr;
                        // The first pass of the loop shows the rewards of kPrize, the second a
                        // line of text, both in the same template.
                        word ? tip->ShowWord(*target, "Language503") : tip->ShowReward(*target, kPrize);
                        return &tip->Object();
                      },
                      kTipSeconds});
  // Above the level button, as a reward box's tip.
  stages.push_back({economy::RewardsTip::kPath, Where::Home, [](const Wait&) -> SceneObject* {
                      SceneObject* anchor = testing_support::FindNode("SceneMainContent/Start/LevelButton");
                      // As with the ad box tip, no node is added unless the button to anchor it to
                      // was found.
                      auto* tip = anchor ? shell::SceneMgr::AddTopNode<economy::RewardsTip>(economy::RewardsTip::kPath)
                                         : nullptr;
                      if (!tip) return nullptr;
                      tip->SetRewards(*anchor, {{0, 200}, {10, 3}, {11, 3}});
                      return &tip->Object();
                    }});
  stages.push_back({economy::UseLevelRewardDialog::kPath, Where::Home, [](const Wait&) -> SceneObject* {
                      auto* dialog = shell::SceneMgr::AddTopNode<economy::UseLevelRewardDialog>(
                          economy::UseLevelRewardDialog::kPath);
                      if (!dialog) return nullptr;
                      // The amount is set before Show in the same chain, so it is already in place
                      // when the dialog appears.
                      dialog->SetInfo({{static_cast<int>(PropID::Money), 9'999'999}}).Show();
                      return &dialog->Object();
                    }});
}

// Appends nineteen stages: fourteen for the props, one for the energy box, two for the pig bank
// and one each for the gold animation and the end dialog.
void AddPropDialogs(std::vector<Stage>& stages) {
  for (const PropID prop : kSoldProps) {
    stages.push_back({"Prefabs/UI/GeneralPopBox/BuyPropDialog", Where::Home, [prop](const Wait&) {
                        // Built inside the callback because it is moved into the port; each run of
                        // the stage needs a fresh one.
                        play::PropOfferPort::BuyCallbacks outsideALevel;
                        // The stage stands on the home screen, so the dialog must be told that no
                        // level is running.
                        outsideALevel.inLevel = false;
                        engine::Service<play::PropOfferPort>().OpenBuyPropDialog(prop, play::REWARD_PLACE::None,
                                                                                 std::move(outsideALevel));
                        return Popup();
                      }});
    stages.push_back({"Prefabs/UI/PropNotEnoughDialog", Where::Home, [prop](const Wait&) {
                        engine::Service<play::PropOfferPort>().OpenPropNotEnoughDialog(prop);
                        return Popup();
                      }});
  }
  stages.push_back({economy::EnergyBox::kPath, Where::Home, [](const Wait&) -> SceneObject* {
                      economy::EnergyBox* box = economy::OpenEnergyBox(nullptr, nullptr);
                      return box ? &box->Object() : nullptr;
                    }});
  // One dialog class serves two templates. The same path names the stage and is loaded by it, so
  // the two cannot drift apart.
  for (const char* path : {economy::PigBankDialog::kPath, economy::PigBankDialog::kWinterPath})
    stages.push_back({path, Where::Home, [path](const Wait&) -> SceneObject* {
                        auto* dialog = shell::SceneMgr::AddTopNode<economy::PigBankDialog>(path);
                        return dialog ? &dialog->Object() : nullptr;
                      }});
  // Once the full bank is bought.
  stages.push_back({economy::PigBankGetGoldAnimation::kPath, Where::Home, [](const Wait&) {
                      // The animation is reached by settling a purchase under a made-up order
                      // name, not by creating it directly. The call yields no dialog here, so the
                      // popup layer is read afterwards.
                      economy::SettlePigBankPurchase("layout-check-order");
                      return Popup();
                    }, 0.5});
  stages.push_back({economy::EndPigBankDialog::kPath, Where::Home, [](const Wait&) -> SceneObject* {
                      economy::EndPigBankDialog* dialog = economy::EndPigBankDialog::Create();
                      return dialog ? &dialog->Show(9'999)->Object() : nullptr;
                    }});
}

}  // namespace

// The stages stand in the order of the three calls: 131 for messages, 30 for rewards and 19 for
// props and banks, 180 in all. A new helper has to be called here for its stages to be included.
std::vector<Stage> ShellAndEconomyStages() {
  std::vector<Stage> stages;
  AddMessages(stages);
  AddRewards(stages);
  AddPropDialogs(stages);
  return stages;
}

}  // namespace layout
