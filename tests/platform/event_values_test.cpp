// The values that a played session's events carry, held against what the game's state was when each was sent:
// the level events, the goods unlock, the no-ads offer, the gift and purchase events and the first day's login.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "activities/goldblock/gold_product_manager.h"
#include "data/db.h"
#include "data/records/ads_data.h"
#include "data/records/bag.h"
#include "data/records/gift_stalls.h"
#include "data/records/track.h"
#include "data/records/user.h"
#include "engine/settings.h"
#include "platform/analytics/named_packs.h"
#include "platform/desktop/ad_stand_in.h"
#include "platform/desktop/analytics_stand_ins.h"
#include "platform/desktop/device_stand_ins.h"
#include "play/flow/game_manager.h"
#include "puzzle/model/game.h"
#include "screens/home/background_controller.h"
#include "store/catalogue/store_ref.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "support/game_service.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/ui_layers.h"

namespace platform {
namespace {

using data::DB;
using desktop::StandIn;
using Json = engine::native::Json;
using testing_support::Click;
using testing_support::FindNode;
using testing_support::LevelGame;

// The properties of each event of that name that a stand-in got, in order.
std::vector<Json> Sent(const StandIn& standIn, const std::string& method, const std::string& name) {
  std::vector<Json> out;
  for (const auto& call : standIn.CallsOf(method))
    if (call.name == name) out.push_back(call.properties);
  return out;
}
std::vector<Json> Tracked(const std::string& name) {
  return Sent(engine::Service<desktop::ThinkingAnalyticsStandIn>(), "track", name);
}
std::vector<std::string> Names(const StandIn& standIn, const std::string& method) {
  std::vector<std::string> out;
  for (const auto& call : standIn.CallsOf(method)) out.push_back(call.name);
  return out;
}

// Every expected property has the expected value.
void ExpectValues(const Json& sent, const Json& expected, const std::string& event) {
  // A property that was not sent reads as null here, so it fails under its own name instead of
  // throwing. Properties beyond the expected ones pass unnoticed, which lets a test name only the
  // values it is about.
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(sent.value(key, Json()), value) << event << ": " << key;
}

// The one event of that name, with the expected values.
void ExpectOne(const std::string& name, const Json& expected) {
  const std::vector<Json> sent = Tracked(name);
  // A failed ASSERT leaves only this helper, not the test that called it. It keeps the index below
  // in bounds, and it also catches an event that was sent twice.
  ASSERT_EQ(sent.size(), 1u) << name;
  ExpectValues(sent[0], expected, name);
}

// What every event of the running level says of it, read from the game.
Json LevelState(bool maxLevel = false) {
  // Everything is read at the moment of the call, so a test has to call this while the game is in
  // the state that the event should describe, and keep the result if the game then moves on.
  const puzzle::Game& game = LevelGame::Model();
  const engine::SpritePtr& background = screens::BackgroundController::Instance().BackGroundSprite();
  // The events of a win are held against the highest passed level, which is 24 once level 24 is
  // won; the others are held against the current level.
  return {{"Level_ID", maxLevel ? DB::User().MaxPassedLevel() : DB::User().GetCurrentLevel()},
          {"IsNew", DB::AdsData().PlayDays() == 1},
          {"OriginalLevel_ID", game.OriginalLevelID()},
          {"LevelScene", game.LevelData().SceneId},
          {"MainSceneSkinName", background ? background->Name() : "none"}};
}

// The gold-block counts of the running level, with those not yet collected.
Json Gold(bool remain) {
  const auto& gold = activities::GoldProductManager::Instance();
  Json out = {{"GoldBlockNum", gold.AllGoldBlockCount()}};
  // The remainder is all blocks less the collected ones: of 6 blocks with 2 collected, 4 remain.
  // Only the events of a level that was not won are compared with it here.
  if (remain) out["GoldBlockRemain"] = gold.AllGoldBlockCount() - gold.CollectCount();
  return out;
}

// The first map is taken by value, so the caller's own stays as it was and can be merged again for
// the next event. Where both maps have a key, the value of the second wins.
Json Merged(Json a, const Json& b) {
  a.update(b);
  return a;
}

// Levels past 20 in the running game's period of the gold blocks, behind the second home background.
constexpr int kOneStage = 21, kTwoStages = 24;

// Plays one level of two stages to its win. The events of the start and of the first stage are
// compared with a state read before the first move, those of the win with a state read after the
// end.
TEST(EventValues, ALevelFromItsStartToItsWinSaysWhatThePlayHeld) {
  // No ad interrupts the play.
  LevelGame game(kTwoStages, {.prepare = [] { engine::Service<engine::Settings>().Set("AdFill", "never"); }});
  // These three checks guard the choice of level: without gold blocks, the second background or a
  // further stage, the comparisons below would pass or fail for the wrong reason.
  ASSERT_GT(activities::GoldProductManager::Instance().AllGoldBlockCount(), 0) << "a level with gold blocks";
  ASSERT_EQ(LevelState()["MainSceneSkinName"], "Sunset");
  ASSERT_TRUE(LevelGame::Model().IsMoreStage());
  const Json level = LevelState();
  // Counted before the first move, because Level_generate reports the full number of goods; the
  // same call later in a level gives what is left, as the test of the lost level uses it.
  const int goods = LevelGame::Model().TotalProductCount();
  ExpectOne("Level_Start", Merged(level, {{"LevelType", "New"},
                                          {"LevelGameType", "InLevel"},
                                          {"WinStreak", DB::Track().ConsecutiveVictory()},
                                          {"NowGoldNum", DB::Bag().GetProp(data::PropID::Money)},
                                          {"NowItemHint", DB::Bag().GetProp(data::PropID::Hint)}}));
  ExpectOne("Level_generate", Merged(Merged(level, Gold(false)), {{"ModelNum", goods}, {"LevelStage", 1}}));

  game.PlayUntil([] { return !Tracked("Good_Eliminate").empty(); });
  Json merged = Merged(level, {{"Eliminate_Type", "Normal"}});
  // Good_Eliminate is not held to the background's name. If the key stayed in and the event did
  // not carry it, ExpectValues would compare it with null and fail.
  merged.erase("MainSceneSkinName");
  ExpectValues(Tracked("Good_Eliminate")[0], merged, "Good_Eliminate");

  // The end of the first stage sends the first event of this name and the win sends another, so
  // index 0 is read here and index 1 at the end.
  game.PlayUntil([] { return !Tracked("Level_Victory_Middle").empty(); });
  ExpectValues(Tracked("Level_Victory_Middle")[0],
               Merged(Merged(level, Gold(false)), {{"VictoryType", "Middle"}, {"LevelStage", 1}}),
               "the stage's Level_Victory_Middle");

  game.PlayToEnd();
  // The expected values below take their level from the highest passed one, so they mean nothing
  // unless the win has been stored.
  ASSERT_EQ(DB::User().MaxPassedLevel(), kTwoStages) << "the level is won";
  // Read after the win, when the timer and the used hints have their last values. The cast cuts
  // the time to whole seconds, so 83.7 is expected as 83.
  const Json won =
      Merged(Merged(LevelState(true), Gold(false)), {{"VictoryType", "All"},
                                                     {"TimeRemain", static_cast<int>(LevelGame::Model().Timer())},
                                                     {"ModelNum", LevelGame::Manager().CurrentModelNumber()},
                                                     {"ItemHint", DB::Bag().GetUseNum(data::PropID::Hint)}});
  ExpectOne("Level_Victory", won);
  ASSERT_EQ(Tracked("Level_Victory_Middle").size(), 2u);
  ExpectValues(Tracked("Level_Victory_Middle")[1], won, "the win's Level_Victory_Middle");
  const auto maxLevel = Sent(engine::Service<desktop::ThinkingAnalyticsStandIn>(), "userSet", "");
  // Contains compares whole maps, so MaxLevel must have been set in a call of its own; other user
  // properties may have been set before or after it.
  EXPECT_THAT(maxLevel, testing::Contains(Json{{"MaxLevel", kTwoStages}}));
}

// Takes one level through a loss on time, a revive by ad and an exit from the pause dialog, and
// checks that each event tells what was left at that point.
TEST(EventValues, ALevelLostRevivedAndLeftSaysWhatWasLeftOfIt) {
  LevelGame game(kOneStage);
  // Some goods have to be gone before the loss, so that an event reporting the full number as the
  // residue would not match.
  game.PlayUntil([] { return Tracked("Good_Eliminate").size() >= 2; });
  // Read before the loss, which raises the count; the event has to carry the raised number.
  const int fails = DB::User().LevelFailCount();
  game.LoseOnTime();
  game.Seconds(1);
  // The same map serves Level_Fail and Level_Revive: the revive must report the goods and gold
  // blocks as the loss left them.
  const Json left = Merged(Merged(LevelState(), Gold(true)),
                           {{"ModelResidual", LevelGame::Model().TotalProductCount()}, {"LevelStage", 1}});
  ExpectOne("Level_Fail", Merged(left, {{"Type", "Time"}, {"TimeRemain", 0}, {"FailNum", fails + 1}}));

  game.RunUntil([] { return FindNode("AdRevive") != nullptr; });
  // Finding the button only shows that it exists, not that it already takes a click, so some game
  // time runs first.
  game.Seconds(1.5);
  ASSERT_TRUE(Click("AdRevive"));
  game.RunUntil([] { return !Tracked("Level_Revive").empty(); }, 10);
  ExpectOne("Level_Revive",
            Merged(left, {{"Type", "Ad"}, {"ReviveNum", LevelGame::Model().Statistics().ReviveByAdCount}}));
  game.RunUntil([] { return LevelGame::Manager().Playing(); });
  game.Seconds(1.5);

  ASSERT_TRUE(Click("Stop"));
  game.Seconds(1);
  ASSERT_TRUE(Click("PauseDialog/Root/Home"));
  game.Seconds(1);
  // Read before the level is left. Level_Quit is sent only after the exit, perhaps after a
  // confirmation too, and still has to match these numbers.
  const Json quitting =
      Merged(Merged(LevelState(), Gold(true)), {{"ModelResidual", LevelGame::Model().TotalProductCount()},
                                                {"TimeRemain", static_cast<int>(LevelGame::Model().Timer())}});
  // Gold blocks or the road would be lost: the player confirms.
  if (FindNode("Confirm")) {
    ASSERT_TRUE(Click("Confirm"));
  }
  game.RunUntil([] { return !Tracked("Level_Quit").empty(); }, 10);
  ExpectOne("Level_Quit", quitting);
}

TEST(EventValues, TheGoodsUnlockOfAWinIsOneEventWithTheLevelAndIsNewAndStaysOffFirebase) {
  LevelGame game(22);  // its win brings two kinds of goods
  LevelGame::Manager().GMPassLevel();
  game.AwaitVictoryDialog();
  // Both kinds of goods share one event, with their ids joined by a bar; ExpectOne would fail if
  // each kind sent its own.
  ExpectOne("LevelItem_Unlock", {{"Type", "Goods"}, {"ItemID", "21|22"}, {"Level_ID", 22}, {"IsNew", true}});
  // The line above has shown that the event was tracked, so its absence here means that Firebase
  // was left out and not that nothing was sent.
  EXPECT_THAT(Names(engine::Service<desktop::FirebaseStandIn>(), "logEvent"),
              testing::Not(testing::Contains("LevelItem_Unlock")));
}

TEST(EventValues, TheHomeNoAdsButtonSaysSoAndItsOfferIsBoughtWithTheGiftsEvents) {
  testing_support::RunningGame game({.passedLevel = 15});
  // The offer can only be bought once the purchase manager is initialized, which takes some
  // running time after the start.
  game.RunUntil([] { return store::IAPManager::Instance().IsInitialized(); });
  game.Seconds(1);
  // Popups that came up by themselves after the start could cover the home button, so they are
  // closed before the click.
  shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
  game.Seconds(1);
  ASSERT_TRUE(Click("NoAds"));
  game.Seconds(1);
  const Json player = {{"Level_ID", 15}, {"IsNew", true}};
  ExpectOne("NoAds_Open", Merged(player, {{"Type", "Icon"}}));
  EXPECT_TRUE(Tracked("Gift_Show").empty()) << "an offer the player opened is no show of its own";
  // Other frames may have opened earlier, so only the latest one is the player's click.
  ExpectValues(Tracked("Home_Frame_Open").back(), Merged(player, {{"OpenWay", "Home"}, {"OpenType", "Click"}}),
               "Home_Frame_Open");

  ASSERT_TRUE(Click("GiftDialogNoAds/Root/OriginalPrice/Buy"));
  game.Seconds(2);
  const Json gift =
      Merged(player, {{"Commodity_ID", "trovix.gift.noads"}, {"GiftStall", DB::GiftStalls().CurrentStall()}});
  ExpectOne("Gift_Click", gift);
  ExpectOne("Gift_Buy", gift);
  // Keeps the index below in bounds. The first delivered transaction id must return as Dill_ID,
  // which ties the reward event to this purchase.
  ASSERT_GT(DB::GiftStalls().DeliveredTransactionIds().Count(), 0);
  ExpectOne("Shoping_Commodity_Reward", Merged(player, {{"Commodity_ID", "trovix.gift.noads"},
                                                        {"BuyNum", DB::Track().BuyNum()},
                                                        {"CommodityItem", "20:1|0:500"},
                                                        {"Dill_ID", DB::GiftStalls().DeliveredTransactionIds()[0]}}));
  EXPECT_TRUE(DB::User().AdFree());
}

// Each kind of pack that the attribution services hear of by name, bought on the first day from the shipped
// catalogue, sends its own name to AppsFlyer and Facebook; a pack without a name sends neither.
TEST(EventValues, EachNamedPackBoughtOnTheFirstDaySendsItsOwnName) {
  testing_support::RunningGame game({.passedLevel = 25});
  game.RunUntil([] { return store::IAPManager::Instance().IsInitialized(); });
  auto& appsFlyer = engine::Service<desktop::AppsflyerStandIn>();
  auto& facebook = engine::Service<desktop::FacebookStandIn>();
  const auto buy = [&](int storeId) {
    appsFlyer.ClearCalls();
    facebook.ClearCalls();
    // The lookup gives a pointer, checked before it is dereferenced, so a pack whose id is not in
    // the catalogue is reported by number. That ASSERT leaves only the lambda, and the loop goes
    // on with the next pack.
    const store::StoreInfo* entry = store::StoresMgr::Catalogue()[storeId];
    ASSERT_NE(entry, nullptr) << "no store item " << storeId;
    EXPECT_TRUE(store::IAPManager::Instance().Buy(*entry)) << storeId;
    game.Seconds(2);
    shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
    game.Seconds(0.5);
  };
  // The loop walks the table of named packs itself, so a pack added there is tested without a
  // change here.
  for (const NamedPack& pack : kNamedPacks) {
    buy(pack.storeId);
    const std::string name(pack.name);
    EXPECT_THAT(Names(appsFlyer, "sendEvent"), testing::Contains("af_" + name)) << pack.storeId;
    EXPECT_THAT(Names(facebook, "logAppEvent"), testing::Contains("fb_" + name)) << pack.storeId;
  }
  buy(22);  // the smallest bag of gold
  // Every name of the table is looked for, so the purchase would also be caught sending the name
  // of some other pack.
  for (const NamedPack& pack : kNamedPacks) {
    EXPECT_THAT(Names(appsFlyer, "sendEvent"), testing::Not(testing::Contains("af_" + std::string(pack.name))));
    EXPECT_THAT(Names(facebook, "logAppEvent"), testing::Not(testing::Contains("fb_" + std::string(pack.name))));
  }
}

// The first start signs in (start-up step 6) and starts the ads (step 7) before its analytics step counts the
// day (step 8): both tell the first day as such.
TEST(EventValues, TheFirstStartsSignInAndAdsTellTheFirstDay) {
  // Must be declared before the game: the prepare step uses it by reference while the game is
  // being constructed, and being declared first it is also destroyed last.
  const testing_support::GameService service;
  testing_support::RunningGame game({.prepare = [&] { service.ApplySettings(); }});
  ExpectOne("LogIn_Finish", {{"IsNew", true}, {"Level_ID", 0}, {"LogInType", "guest"}});
  ExpectOne("Start_Login", {{"IsNew", true}, {"FirstBegin", true}});
  const auto started = engine::Service<desktop::AdStandIn>().CallsOf("initialize");
  ASSERT_FALSE(started.empty());
  // The stored count is still 0 when the ads start, so passing it on as it is would give 0. The
  // day that is just beginning has to be included, and the value goes as text.
  EXPECT_EQ(started[0].properties["playDays"], "1");
}

}  // namespace
}  // namespace platform
