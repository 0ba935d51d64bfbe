#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "activities/battle_pass/battle_pass_controller.h"
#include "activities/battle_pass/battle_pass_manager.h"
#include "activities/battle_pass/battle_pass_screens.h"
#include "five_tiers.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/battle_pass.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "data/records/user.h"
#include "foundation/time/time_manager.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/pop_dialog_manager.h"
#include "store/purchase/iap_manager.h"
#include "support/game_service.h"
#include "support/pointer_driver.h"
#include "support/level_player.h"
#include "support/running_game.h"
#include "support/scripted_server.h"
#include "support/ui_layers.h"
#include "support/web_wait.h"

namespace activities {
namespace {

using data::DB;
using Guid = BattlePassController::GuidType;
using shell::LayerEnum;
using namespace testing_support;

constexpr int64_t kServerNow = 1'797'501'600;  // 2026-12-17 10:00 UTC, inside the second issue's window

class PassGame : public testing::Test {
 protected:
  PassGame() {
    game.emplace(GameOptions{.passedLevel = 15, .prepare = [this] {
                               service.ApplySettings();
                               engine::Service<engine::Settings>().Set("ServiceUrl", proxy.Url());
                             }});
    game->clock->Set(kServerNow * 1000);
    game->RunUntil([] { return foundation::TimeManager::Instance().IsServerTimeSynced(); });
    SettleWeb();
    // The service's clock, as the device's, at a fixed time.
    proxy.ReplyOnce(R"({"code": 1, "data": "20261217100000"})", 200, "/common/time");
    foundation::TimeManager::Instance().GetServerTime();
    SettleWeb();
    game->Frames(1);
  }
  // The level that unlocks the pass is won; the next home visit starts an issue.
  void PassLevel16() {
    DB::User().SetMaxPassedLevel(16);
    Revisit();
  }
  // As after a level: the home layer hides and shows again.
  void Revisit() {
    shell::LayerManager::Instance().SetLayerVisible(LayerEnum::Main, false);
    game->Frames(1);
    shell::LayerManager::Instance().SetLayerVisible(LayerEnum::Main, true);
    game->Frames(2);
  }
  // Closes the pop-ups queued ahead of the pass's guide as a player does, through their close buttons.
  void CloseOthersUntil(const std::function<bool()>& reached) {
    for (int i = 0; i < 10 && !reached(); ++i) {
      const std::string open = ContentOn(LayerEnum::Popup);
      if (!open.empty()) Click(open + "/Root/Close");
      game->Seconds(0.5);
    }
    ASSERT_TRUE(reached());
  }
  // The guide's hand is drawn after everything else of the dialog: the rows below its own, the mask, what it raised.
  static void ExpectDrawnOverAll(const engine::SceneObject& hand, const engine::SceneObject& dialog) {
    const auto items = engine::Service<engine::UiSystem>().Items();
    const auto at = [&](const engine::Graphic* graphic) {
      return std::ranges::find_if(items, [&](const engine::CanvasItem& item) { return item.graphic == graphic; }) -
             items.begin();
    };
    const auto handAt = at(hand.GetComponent<engine::Graphic>());
    ASSERT_LT(handAt, static_cast<std::ptrdiff_t>(items.size())) << "the hand is drawn";
    for (const engine::Graphic* graphic : dialog.GetComponentsInChildren<engine::Graphic>()) {
      if (&graphic->Object() == &hand || at(graphic) == static_cast<std::ptrdiff_t>(items.size())) continue;
      EXPECT_GT(handAt, at(graphic)) << graphic->Object().Name() << " is drawn over the hand";
    }
  }
  static BattlePassController& Controller() { return BattlePassController::Instance(); }
  static bool At(Guid stage) { return Controller().IsInGuid() && Controller().GuidStage() == stage; }

  GameService service;
  ScriptedServer proxy{service.Url()};
  std::optional<RunningGame> game;
};

TEST_F(PassGame, TheGuideLeadsFromTheEntranceToTheBuyBox) {
  BattlePassManager& pass = BattlePassManager::Instance();
  EXPECT_EQ(DB::BattlePass().RewardsPool(), -1) << "level 16 is not passed yet";
  PassLevel16();
  ASSERT_EQ(DB::BattlePass().ShortIssue(), 2);
  EXPECT_NEAR(static_cast<double>(DB::BattlePass().OpenTime()), static_cast<double>(kServerNow), 5);
  EXPECT_TRUE(pass.IsActivityValid());

  // 1: the guide starts on the entrance.
  CloseOthersUntil([] { return At(Guid::OpenBattlePass); });
  EXPECT_TRUE(DB::BattlePass().IsBeenGuided());
  ASSERT_NE(FindNode("BattlePass/Arrow"), nullptr);

  // 2: its tap opens the dialog at the free reward's stage.
  ASSERT_TRUE(Click("BattlePass/Button"));
  game->Seconds(0.5);
  EXPECT_TRUE(At(Guid::GetFreeReward));
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "BattlePassDialog");
  EXPECT_EQ(FindNode("BattlePass/Arrow"), nullptr);

  // 3: the list scrolls back to the first tier, whose free claim is raised above the mask, with the hand over it.
  game->Seconds(1.5);
  engine::SceneObject* freeHand = FindNode("Item/Free/GuideHand");
  ASSERT_NE(freeHand, nullptr);
  EXPECT_NE(FindNode("BattlePassDialog/GuideMask"), nullptr) << "the mask darkens the rest of the dialog";
  ExpectDrawnOverAll(*freeHand, *FindNode("BattlePassDialog"));
  const auto [prop, count] = *pass.TierOf(0)->FreeReward.begin();
  const int before = DB::Bag().GetProp(static_cast<data::PropID>(prop));
  ASSERT_TRUE(Click("Item/Free/Claim"));
  EXPECT_EQ(DB::Bag().GetProp(static_cast<data::PropID>(prop)) - before, count);
  game->Seconds(1);
  ASSERT_TRUE(Click("RewardsDialog/Receive"));
  game->Seconds(1);

  // 4: the progress area and its instructions.
  EXPECT_TRUE(At(Guid::GuidShowDirectionsView));
  ASSERT_NE(FindNode("BattlePassDialog/Root/GuideHand"), nullptr);
  ASSERT_TRUE(Click("Progress/Help"));
  game->Seconds(0.5);
  EXPECT_EQ(ContentOn(LayerEnum::Tip), "BattlePassGuideBox");

  // 5: closing them raises the first tier's paid button.
  ASSERT_TRUE(Click("BattlePassGuideBox/Root/Close"));
  game->Seconds(1);
  EXPECT_TRUE(At(Guid::GuidShowBuyBox));
  engine::SceneObject* paidHand = FindNode("Item/Paid/GuideHand");
  ASSERT_NE(paidHand, nullptr);
  ExpectDrawnOverAll(*paidHand, *FindNode("BattlePassDialog"));

  // 6: its tap ends the guide and opens the buy box, which buys the pass.
  ASSERT_TRUE(Click(paidHand->Parent()->Find("Tap")));  // the first tier's
  game->Seconds(0.5);
  EXPECT_FALSE(Controller().IsInGuid());
  EXPECT_EQ(ContentOn(LayerEnum::Tip), "BuyBattlePassBox");
  EXPECT_EQ(FindNode("Item/Paid/GuideHand"), nullptr);
  ASSERT_TRUE(store::IAPManager::Instance().IsInitialized());
  ASSERT_TRUE(Click("BuyBattlePassBox/Root/Buy"));
  game->Seconds(4);
  EXPECT_TRUE(DB::BattlePass().IsBought());
  EXPECT_EQ(DB::BattlePass().GottenIds().at(0), 3);
  EXPECT_FALSE(FindNode("Item/Paid/PaidLock"));
}

// An issue of the shipped table runs, one key short of its second tier (Condition 3).
void OneKeyShort() {
  data::BattlePass& record = DB::BattlePass();
  record.SetShortIssue(1);
  record.SetRewardsPool(1);
  record.SetUnlockLevel(0);
  record.SetKeyCount(2);
  record.SetIsBeenGuided(true);
  record.SetOpenTime(BattlePassManager::UtcNow());
}

TEST(PassInGame, ATierWonShowsTheTitleWhoseButtonOpensTheDialogAtHome) {
  LevelGame game(26, {.preset = OneKeyShort});
  // Openers left queued by the first home visit would come first and spend the next visit's budget.
  shell::PopDialogManager::Clear();
  game.PlayToEnd();
  game.AwaitVictoryDialog();  // past the victory ad box
  game.RunUntil([] { return ContentOn(LayerEnum::Popup) == "VictoryDialog"; });
  EXPECT_EQ(DB::BattlePass().UnlockLevel(), 1);
  EXPECT_EQ(DB::BattlePass().KeyCount(), 0);
  game.Seconds(1);
  engine::SceneObject* title = FindNode("BattlePassLevelUp/BattlepassItemInVictory");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Find("Pass")->GetComponent<engine::SkeletonFigure>()->AnimationName(), "levelup");
  // Level 26 is even and the issue has days left: the banner offers the pass.
  EXPECT_NE(FindNode("OfferBanner/BattlePassActivaceBanner"), nullptr);

  game.Seconds(4);  // the road's animation holds the screen
  ASSERT_TRUE(Click("BattlepassItemInVictory/Go"));
  for (int i = 0; i < 20 && ContentOn(LayerEnum::Popup) != "BattlePassDialog"; ++i) {
    const std::string open = ContentOn(LayerEnum::Popup);
    // The lucky wheel that the won level completed, and the home screen's other pop-ups.
    if (!open.empty() && open != "VictoryDialog" && !Click(open + "/Root/Close")) Click(open + "/Root/CloseWord");
    game.Seconds(0.5);
  }
  ASSERT_EQ(ContentOn(LayerEnum::Popup), "BattlePassDialog");
  EXPECT_TRUE(BattlePassController::Instance().LevelUp());
  EXPECT_EQ(TextAt("Progress/Level"), "1");
  game.Seconds(3.5);  // the key bar fills and the list scrolls to the new tier
  EXPECT_FALSE(BattlePassController::Instance().LevelUp());
  EXPECT_EQ(TextAt("Progress/Keys"), "0/" + std::to_string(BattlePassManager::Instance().TierOf(2)->Condition));
  EXPECT_EQ(TextAt("Progress/Level"), "2");
}

TEST(PassInGame, AClaimSurvivesAQuitWhileItsChestOpens) {
  RunningGame game({.passedLevel = 20, .preset = FiveTiersUnlocked});
  BattlePassManager& pass = BattlePassManager::Instance();
  const ShortBattlePassReward* tier = pass.TierOf(5);
  ASSERT_TRUE(tier && !tier->FreeBox.empty());
  const auto [prop, count] = *tier->FreeReward.begin();
  const int before = DB::Bag().GetProp(static_cast<data::PropID>(prop));
  game.Seconds(1);
  shell::LayerManager::Instance().GetLayerController(LayerEnum::Popup)->CloseAll();
  BattlePassController::OpenBattlePassDialog(false);
  game.Seconds(1);
  BattlePassItem* row = nullptr;
  for (BattlePassItem* item : FindNode("BattlePassDialog")->GetComponentsInChildren<BattlePassItem>())
    if (item->Level == 5) row = item;
  ASSERT_NE(row, nullptr);
  row->GetNormalReward();
  game.Frames(2);
  EXPECT_EQ(row->Object().Find("Free/Box")->GetComponent<engine::SkeletonFigure>()->AnimationName(), "open");
  game.Restart();  // before the chest has opened
  EXPECT_EQ(DB::Bag().GetProp(static_cast<data::PropID>(prop)) - before, count);
  EXPECT_TRUE(BattlePassManager::Instance().IsNormalRewardCollected(5));
  EXPECT_FALSE(BattlePassManager::Instance().ClaimNormalReward(5));
  EXPECT_EQ(DB::Bag().GetProp(static_cast<data::PropID>(prop)) - before, count);
}

}  // namespace
}  // namespace activities
