/*
 * Checks how reward texts turn into props in the player's bag and how the reward screens show
 * them. The fixture records prop updates as text, and a fake video service leaves its answers to
 * the tests. A dialog changes the bag when it opens but sends the updates when the player claims,
 * so it matters at which point a test reads each of them.
 */
#include "data/config/cf_const.h"
#include "data/config/common_const.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "economy/energy/energy_manager.h"
#include "economy/install.h"
#include "economy/props/prop_item.h"
#include "economy/rewards/create_reward_dialog.h"
#include "economy/rewards/get_contents.h"
#include "economy/rewards/reward_manager.h"
#include "economy/rewards/rewards_dialog.h"
#include "economy/rewards/rewards_tip.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/ports/activities_port.h"
#include "play/props/prop_icon.h"
#include "shell/install.h"
#include "shell/kit/kit.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace economy {
namespace {

using data::DB;
using data::PropID;
using play::REWARD_PLACE;
using namespace testing_support;
using Texts = std::vector<std::string>;

TEST(RewardText, IsReadWholeOrNotAtAll) {
  EXPECT_EQ(ParseRewards("0:100|10:2"), (Rewards{{PropID::Money, 100}, {PropID::Hint, 2}}));
  // Spaces and signs are accepted, repeated props stay separate, and a third number in a pair is
  // checked but dropped.
  EXPECT_EQ(ParseRewards(" 11 : -3 |+11:1:9"), (Rewards{{PropID::Freeze, -3}, {PropID::Freeze, 1}}));
  // One bad part rejects the whole text, be it a missing amount, a trailing bar, a fraction or a
  // number too large for a 32-bit int.
  for (const char* text : {"", "0", "0:100|", "0:x", "0:1:x", "0:1.5", "0:1|10", "0:99999999999"})
    EXPECT_EQ(ParseRewards(text), std::nullopt) << text;
}

// Holds the callback unanswered, so a test decides when a video ends, with what result and how
// often it reports.
struct Ads : play::AdsPort {
  void ShowRewardedVideo(Callback callback, REWARD_PLACE) override { answer = std::move(callback); }
  Callback answer;
};

class RewardsTest : public PlayerDataTest {
 protected:
  RewardsTest() {
    OpenShippedBundles();
    shell::Install();
    Install();
    SetUpLayers();
    data::cf_const::Instance().maxEnergyUpperLimit = 20;
    DB::Bag().SetProp("Money", 50);
    // Each listener keeps its own copy of the prop's name, as it runs long after this loop has
    // ended.
    for (const auto& [id, name] : data::kPropNames)
      foundation::DispatcherMgr::On("Update" + ToString(id), this, [this, name](int from, int to) {
        updates.push_back(std::string(name) + " " + std::to_string(from) + ">" + std::to_string(to));
      });
  }

  // Replaces any cback the caller set, so that closings records it. The 0.4 seconds let the cells
  // finish their flight.
  void Open(std::string_view rewards, RewardDialogOptions options = {}) {
    options.cback = [this](bool isAd) { closings.push_back(isAd); };
    CreateRewardDialog(rewards, std::move(options));
    app.Seconds(0.4);
  }
  static int Count(PropID id) { return DB::Bag().GetProp(id); }
  static bool IsOpen() { return ContentOn(shell::LayerEnum::Popup) == "RewardsDialog"; }

  // Member initialisers run before the constructor body, so the port is in place before Install()
  // is called there.
  Ads& ads = engine::Provide<play::AdsPort>(std::make_unique<Ads>());
  RewardManager& manager = RewardManager::Instance();
  Texts updates;
  std::vector<bool> closings;
};

TEST_F(RewardsTest, EachPropIsGrantedByItsRule) {
  // Each prop has its own rule. -2 hints count as 2, 30 of prop 21 become 30 * 60 = 1800 seconds
  // of unlimited energy, 99 energy stops at the limit of 20, and prop 20 leaves AdFree unset. Id
  // 77 sends no update here, yet its 4 reach the bag.
  manager.GetRewardByDictionary({{20, 1}, {10, -2}, {21, 30}, {0, 100}, {2, 99}, {77, 4}}, "Level");
  EXPECT_EQ(updates, (Texts{"Hint 0>2", "Money 50>150", "Energy 0>20"}));
  EXPECT_EQ(EnergyManager::Instance().LeftEnergyUnlimitedTime(), 1800);
  EXPECT_EQ(Count(PropID{77}), 4);
  EXPECT_FALSE(DB::Bag().Prop().contains("EnergyTime") || DB::Bag().Prop().contains("AdFree") || DB::User().AdFree());
}

TEST_F(RewardsTest, TheStarterPackIsGrantedOnceItsConstantsAreThere) {
  // Without the constants this call gives nothing and does not use up the single grant, so the
  // second call still pays and the third does not.
  manager.AddNoviceProps();
  EditConfig<data::CommonConst>().EnergyAndPropInfo = {{0, 200}, {11, 3}};
  manager.AddNoviceProps();
  manager.AddNoviceProps();
  EXPECT_EQ(updates, (Texts{"Money 50>250", "Freeze 0>3"}));
}

TEST_F(RewardsTest, CellsShowTheirAmounts) {
  engine::SceneObject* cell = app->CreateObject("Cell");
  auto* icon = shell::kit::Picture(cell, "Icon", nullptr, {});
  auto* text = shell::kit::Label(cell, "Count", "", {});
  const auto expectShown = [&](PropID id, const char* amount) {
    EXPECT_EQ(icon->GetSprite(), play::PropIcon(id)) << amount;
    EXPECT_EQ(text->GetText(), amount);
  };
  for (const auto& [id, amount] :
       {std::pair{PropID::Money, "30"}, {PropID::EnergyTime, "30m"}, {PropID::Freeze, "x30"}}) {
    manager.SetRewardInfo(static_cast<int>(id), 30, icon, text);
    expectShown(id, amount);
  }

  engine::SceneObject* tick = cell->AddChild("Tick");
  auto* item = cell->AddComponent<PropItem>(icon, text, nullptr, tick);
  item->SetInfo("21:30", true);
  expectShown(PropID::EnergyTime, "30m");
  // An id that is not a number falls back to prop 0, money, while the 3 after the colon is still
  // used.
  item->SetInfo("oops:3", false);
  expectShown(PropID::Money, "X3");
  EXPECT_EQ(log.Errors(), Texts{"奖励配置出错"});
  item->SetInfo("10", false);
  expectShown(PropID::Hint, "X3");
  item->SetFailPropInfo(14, 2, false);
  expectShown(PropID::ExtraTime, "2");
  item->SetInfo(10, 3, true);
  EXPECT_TRUE(tick->ActiveSelf() && !text->Object().ActiveSelf());
}

TEST_F(RewardsTest, TheGrantComesFirstAndTheClaimMovesTheCounters) {
  // Opening already lifts the bag from 50 to 150, but listeners hear of it only at the claim.
  Open("0:100|2:3");
  EXPECT_EQ(Count(PropID::Money), 150);
  EXPECT_EQ(updates, Texts{});
  EXPECT_EQ(TextAt("Item0"), "x100");
  EXPECT_FALSE(FindNode("Double"));

  ASSERT_TRUE(Click("Receive"));
  EXPECT_EQ(updates, (Texts{"Money 50>150", "Energy 3>3"}));
  EXPECT_EQ(closings, std::vector{false});
  EXPECT_FALSE(IsOpen());
}

TEST_F(RewardsTest, AWatchedVideoDoublesTheRewardsOnce) {
  // Opening grants the set once and a successful video grants it again: 50 + 2 * (100 + 5) = 260
  // money and 2 * 30 * 60 = 3600 seconds.
  Open("0:100|21:30|0:5", {.place = REWARD_PLACE::AdGiveCoin});
  ASSERT_TRUE(Click("Double"));
  // Claiming while the video is pending must not close the dialog, and neither must a failed
  // video.
  Click("ReceiveOnce");
  ads.answer("fail");
  EXPECT_TRUE(IsOpen());

  // Cleared so that the answers below can only reach a callback handed over by the second press.
  ads.answer = nullptr;
  Click("Double");
  ads.answer("succ");
  ads.answer("succ");
  app.Frames(1);
  ads.answer("succ");
  EXPECT_EQ(Count(PropID::Money), 260);
  EXPECT_EQ(updates, (Texts{"Money 50>250", "EnergyTime 0>60", "Money 250>260"}));
  EXPECT_EQ(EnergyManager::Instance().LeftEnergyUnlimitedTime(), 3600);
  EXPECT_EQ(closings, std::vector{true});
}

TEST_F(RewardsTest, ADialogThatOnlyShowsAndAnInvalidTextGrantNothing) {
  // The second pair lacks its amount, so the valid 0:100 is not granted either.
  Open("0:100|10");
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(log.Contains("0:100|10"));
  // Show-only wins over the video place, so the dialog has the single Receive button.
  Open("0:100", {.place = REWARD_PLACE::AdGiveCoin, .isOnlyShow = true});
  ASSERT_TRUE(Click("Receive"));
  EXPECT_EQ(Count(PropID::Money), 50);
  EXPECT_EQ(updates, Texts{});
}

TEST_F(RewardsTest, TheNoAdsRewardIsHiddenFromAnAdFreePlayer) {
  DB::User().SetAdFree(true);
  Open("20:1|10:2");
  EXPECT_EQ(TextAt("Item0"), "x2");
  EXPECT_FALSE(FindNode("Item1"));
}

TEST_F(RewardsTest, CellsFlyIntoCentredRows) {
  // Cells stand 166 apart around 0, so four run from -1.5 * 166 = -249 to 249. Above four, the
  // first row takes half, rounded up: 5 cells become 3 and 2, 7 become 4 and 3.
  const std::vector<float> cases[] = {{0},
                                      {-249, -83, 83, 249},
                                      {-166, 0, 166, -83, 83},
                                      {-249, -83, 83, 249, -166, 0, 166},
                                      {-249, -83, 83, 249, -249, -83, 83, 249}};
  for (const auto& xs : cases) {
    const std::size_t count = xs.size() == 8 ? 10 : xs.size();  // the cells hold eight; all are announced
    CreateRewardDialog(Rewards(count, {PropID::Hint, 1}), {});
    app.Seconds(0.4);
    std::vector<float> reached;
    std::set<float> rows;
    while (const auto* cell = FindNode("Item" + std::to_string(reached.size()))) {
      reached.push_back(cell->GetTransform().LocalPosition().x);
      rows.insert(cell->GetTransform().LocalPosition().y);
    }
    EXPECT_EQ(reached, xs);
    EXPECT_EQ(rows.size(), count > 4 ? 2u : 1u);
    updates.clear();
    Click("Receive");
    EXPECT_EQ(updates.size(), count);
  }
}

TEST_F(RewardsTest, EachLookHasItsChestAndItsButtons) {
  const struct {
    RewardType type;
    bool chest, video;
  } cases[] = {{RewardType::Chest, true, true},        {RewardType::Novice, true, false},
               {RewardType::StarActivity, true, true}, {RewardType::VictoriesActivity, true, true},
               {RewardType::AdRewardBox, true, true},  {RewardType::Mail, false, false},
               {RewardType::CardSet, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToString(c.type));
    // All looks get the same video place, so a missing Double button is due to the type alone.
    Open("0:1", {.type = c.type, .place = REWARD_PLACE::AdLevelBox});
    EXPECT_EQ(FindNode("Lid") != nullptr, c.chest);
    EXPECT_EQ(FindNode("Item0") || FindNode("Receive") || FindNode("Double"), !c.chest);
    // The chest plays first and holds back cells and buttons; after this wait its lid is gone and
    // they are there.
    app.Seconds(2.5);
    EXPECT_TRUE(FindNode("Item0") && !FindNode("Lid"));
    EXPECT_EQ(FindNode("Double") != nullptr, c.video);
    EXPECT_EQ(FindNode("RewardsDialog/Title") != nullptr, c.type == RewardType::Novice);
    EXPECT_TRUE(Click(c.video ? "ReceiveOnce" : "Receive"));
  }
  EXPECT_EQ(log.Errors(), Texts{});
}

TEST_F(RewardsTest, AMissingChestStillLetsThePlayerClaim) {
  struct UnknownBox : play::ActivitiesPort {
    std::string VictoriesRewardBoxName() override { return "Unknown"; }
  };
  engine::Provide<play::ActivitiesPort>(std::make_unique<UnknownBox>());
  // The dialog logs the unknown box and offers the claim at once instead of waiting for a chest to
  // open.
  Open("0:1", {.type = RewardType::VictoriesActivity});
  EXPECT_TRUE(log.Contains("没找找到宝箱 type:VictoriesActivity"));
  EXPECT_TRUE(Click("Receive"));
}

TEST_F(RewardsTest, TheTipListsRewardsAtItsAnchorUntilTouched) {
  engine::SceneObject* anchor = app->CreateObject("Anchor");
  anchor->GetTransform().SetWorldPosition({300, 400, 0});
  shell::SceneMgr::AddTopNode<RewardsTip>(RewardsTip::kPath)->SetRewards(*anchor, {{21, 15}, {0, 9}});
  app.Frames(1);
  EXPECT_EQ(TextAt("Reward21") + TextAt("Reward0"), "15mx9");
  EXPECT_NEAR(ScreenCenter(*FindNode("Tips/Rewards")).x, 300, 0.1);
  ClickAt({10, 10});
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "");
}

TEST_F(RewardsTest, ContentsGiveThePropsIconAndItsAmountText) {
  engine::SpritePtr sprite;
  std::string text;
  GetContents(PropID::EnergyTime, 90, sprite, text);
  EXPECT_EQ(text, data::Bag::FormatEnergyUnlimitText(90));
  EXPECT_EQ(text, "1h 30m");
  EXPECT_EQ(sprite, play::PropIcon(PropID::EnergyTime));
  GetContents(PropID::Hint, 3, sprite, text);
  EXPECT_EQ(text, "x3");
  // Two null sprites would also compare equal, so presence is checked first.
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite, play::PropIcon(PropID::Hint));
  GetContents(PropID::Money, 250, sprite, text);
  EXPECT_EQ(text, "x250");
}

}  // namespace
}  // namespace economy
