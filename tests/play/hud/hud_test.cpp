/*
 * Plays levels in a running game and checks what the HUD shows for them. The fixture owns the
 * game. A test brings it to a level with Enter, changes the model or sends an event as the game
 * would, lets frames pass through app, and then reads texts and widgets by their node path. Where
 * no frame passes between a change and a check, the HUD has to react within the call itself. Fakes
 * for the ports are handed over before Enter, so that the level meets them from its start. Clock
 * text and star flight are tested without a game.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/ui/image.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/flow/game_manager.h"
#include "play/flow/play_events.h"
#include "play/flow/revive_controller.h"
#include "play/flow/touch_input_reader.h"
#include "play/hud/combo_word_create.h"
#include "play/hud/game_play_layer.h"
#include "play/hud/no_ads.h"
#include "play/hud/star_collect_layer.h"
#include "play/ports/activities_port.h"
#include "play/ports/ads_port.h"
#include "play/ports/gift_port.h"
#include "play/ports/level_booster_port.h"
#include "puzzle/model/game.h"
#include "shell/ports/store_port.h"
#include "shell/widgets/m_button.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace play {
namespace {

using data::DB;
using foundation::DispatcherMgr;
using foundation::EventDispatcher;
using shell::LayerEnum;
using shell::SceneMgr;
using testing::ElementsAre;
using testing_support::Click;
using testing_support::ContentOn;
using testing_support::FindNode;
using testing_support::TextAt;

constexpr int kPlainLevel = 9;
constexpr int kDifficultLevel = 10;  // of two stages
constexpr int kThreeStageLevel = 25;

struct Banner : AdsPort {
  void ShowBanner() override { shown = true; }
  void HideBanner() override { shown = false; }
  bool shown = false;
};

struct Gifts : GiftPort {
  // Turns each gift down by returning false and leaves the callback alone. The comparison adds 1
  // for the level entry position and 0 for other ones.
  bool TryAutoPopGift(GiftTriggerPosition position, std::function<void(bool)>) override {
    entryTriggers += position == GiftTriggerPosition::JustEnteredLevel;
    return false;
  }
  int UnlockNoAdsLv() override { return noAdsLevel; }
  bool HasNoAdsOffer() override { return hasOffer; }
  void OpenNoAdsOffer() override { ++offersOpened; }
  int entryTriggers = 0, noAdsLevel = 0, offersOpened = 0;
  bool hasOffer = true;
};

// Hands the fake over as the service for the port. Ownership goes with the pointer, and the test
// keeps a reference through which it changes or reads the fake while the game uses it.
template <class Port, class Fake>
Fake& Provide() {
  return engine::Provide<Port>(std::make_unique<Fake>());
}

// Throws when the path leads to no node, so that a missing widget fails the test with its path. A
// node that is found must carry a T, for the component is dereferenced unchecked.
template <class T>
T& On(std::string_view path) {
  engine::SceneObject* node = FindNode(path);
  if (!node) throw std::runtime_error("not shown: " + std::string(path));
  return *node->GetComponent<T>();
}

class HudTest : public testing::Test {
 protected:
  // Marks the stage guide as seen, or it would open at the first level of several stages and hold
  // up tests that are about something else. The member app is already built when this body runs.
  HudTest() { DB::User().SetIsGuideStageIn(true); }

  static GameManager& Manager() { return GameManager::Instance(); }
  static puzzle::Game& Game() { return *Manager().Game(); }
  static StarCollectLayer& Stars() { return On<StarCollectLayer>("StarLayer"); }
  static std::string Clock() { return TextAt("Clock/Text"); }

  // Up to the moment when the door has opened, then through the booster dialog when asked.
  void Enter(int level, bool untilPlay = true) {
    bool open = false;
    foundation::EventSubscriber door;
    // Subscribed before the level is created, so that the event cannot be missed.
    door.Subscribe<LevelDoorOpenEndEvent>([&] { open = true; });
    // The level that starts is the one after the last passed: Enter(10) stores 9.
    DB::User().SetMaxPassedLevel(level - 1);
    Manager().CreateLevel();
    app.RunUntil([&] { return open; });
    if (untilPlay) app.AwaitPlay();
  }
  // Has a hint merge one triple.
  void Merge() {
    bool merged = false;
    foundation::EventSubscriber merges;
    merges.Subscribe<puzzle::Collector::ProductsMergeEvent>([&] { merged = true; });
    // Sets the count to exactly one unit, whatever was there before.
    DB::Bag().SetProp("Hint", 1);
    // The condition itself tries the hint, again and again until the game accepts it. The merge
    // follows some time after, hence the second wait.
    app.RunUntil([] { return Manager().UseProp(data::PropID::Hint, false); });
    app.RunUntil([&] { return merged; });
  }

  testing_support::RunningGame app{{.passedLevel = kPlainLevel - 1}};
};

TEST(HudClock, Text) {
  // Fractions are cut off, not rounded: 65.9 gives 1:05 and 0.9 gives 0:00. Negative time shows as
  // zero.
  const std::pair<float, const char*> cases[] = {
      {65.9f, "1:05"}, {9, "0:09"}, {600, "10:00"}, {0.9f, "0:00"}, {-2, "0:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ClockText(seconds), text);
}

TEST_F(HudTest, TheClockShowsEverySecondEvenOnSlowFrames) {
  Enter(kPlainLevel);
  // Twenty frames of 0.4 seconds take the timer from 63.9 to 55.9. A frame is shorter than a
  // second, so none of the listed seconds may be skipped.
  Game().SetTimer(63.9f);
  std::set<std::string> shown;
  for (int frame = 0; frame < 20; ++frame) {
    app->Step(0.4);
    shown.insert(Clock());
  }
  for (const char* second : {"1:03", "1:02", "1:01", "1:00", "0:59", "0:58", "0:57", "0:56"}) {
    EXPECT_TRUE(shown.contains(second)) << second;
  }

  // With the game stopped and no frame stepped, adding time has to refresh the text itself: 10 +
  // 30 shows as 0:40.
  Manager().StopGame();
  Game().SetTimer(10);
  Manager().AddTime(30, true);
  EXPECT_EQ(Clock(), "0:40");
}

TEST_F(HudTest, TheLevelPausesExactlyWhileADialogOrTheWaitingDialogShows) {
  const Banner& banner = Provide<AdsPort, Banner>();
  Enter(kPlainLevel);
  // A paused timer is not written to, so its value before and after two frames can be compared
  // exactly. The banner has to show just when the level runs.
  const auto expectPaused = [&](bool paused, const char* when) {
    const float before = Game().Timer();
    app.Frames(2);
    EXPECT_EQ(Game().Timer() == before, paused) << when;
    EXPECT_EQ(banner.shown, !paused) << when;
  };
  expectPaused(false, "at the start");
  // Two dialogs at once: closing the upper one must not resume the level while the lower one is
  // still open.
  shell::LayerContent* first = SceneMgr::AddTopNode(GamePlayLayer::kStageGuidePath);
  shell::LayerContent* second = SceneMgr::AddTopNode(GamePlayLayer::kStageGuidePath);
  second->Close();
  expectPaused(true, "one of two dialogs closed");
  // Opened before the last dialog closes, so that the waiting dialog alone keeps up the pause.
  SceneMgr::OpenWaiting(0, 0);
  first->Close();
  expectPaused(true, "waiting");
  SceneMgr::CloseWaiting();
  // The pause need not end in the very call that closes the last cover, so it gets a little time.
  app.RunUntil([] { return !Manager().Pausing(); }, 1);
  expectPaused(false, "all closed");

  // While the HUD's layer is hidden, a new dialog does not set the pause flag, yet the banner
  // still has to go.
  shell::LayerManager::Instance().SetLayerVisible(LayerEnum::GamePlay, false);
  SceneMgr::AddTopNode(GamePlayLayer::kStageGuidePath);
  EXPECT_FALSE(Manager().Pausing()) << "a hidden HUD leaves the flag alone";
  EXPECT_FALSE(banner.shown);
}

TEST_F(HudTest, ADialogTakesTheProductOutOfThePlayersHand) {
  using testing_support::LevelGame;
  Enter(kPlainLevel);
  app.Seconds(1);
  // Presses on the product of a move that the helper picks, so there is something to take hold of.
  // The assertion below makes sure of it, since otherwise the last check would pass with an empty
  // hand.
  testing_support::PressAt(LevelGame::PointOf(LevelGame::BestMove().value().product));
  const TouchInputReader& input = On<TouchInputReader>("GamePlayLayer/Input");
  ASSERT_TRUE(input.HeldProduct());
  // No frame runs before the next check: opening the dialog must itself make the hand let go.
  SceneMgr::AddTopNode(GamePlayLayer::kStageGuidePath);
  EXPECT_FALSE(input.HeldProduct());
}

TEST_F(HudTest, TheMergeSoundRisesWithTheComboUpToTheSixth) {
  Enter(kPlainLevel);
  // The clip's number is the combo count held between 1 and 6: 0 plays combo1, 3 plays combo3 and
  // 9 plays combo6.
  for (const int combo : {0, 3, 9}) {
    Game().SetComboCount(combo);
    Merge();
    app.Seconds(1);
  }
  std::vector<std::string> sounds = app.backend->RecordedAudio().PlayedClips();
  // Drops the clips of other events and keeps the order of the combo clips.
  std::erase_if(sounds, [](const std::string& name) { return !name.starts_with("combo"); });
  EXPECT_THAT(sounds, ElementsAre("combo1", "combo3", "combo6"));
}

TEST_F(HudTest, EachLevelStartsWithAFreshScreen) {
  Enter(kDifficultLevel);
  EXPECT_EQ(TextAt("HardLevel/Text"), "Lv.10");
  EXPECT_FALSE(FindNode("Top/Level"));
  // This merge, the combo and the revive leave progress, texts and effects behind, which the next
  // level has to clear away.
  Merge();
  Game().SetComboCount(4);
  EventDispatcher::DispatchEvent<ReviveController::GameReviveEvent>(nullptr, true);
  EXPECT_TRUE(FindNode("GamePlayLayer/Revive"));

  // Goes back to a level of one stage without a difficulty banner, so every widget in the list
  // below has to be hidden again.
  Enter(2);
  EXPECT_EQ(TextAt("Level/Text"), "Lv.2");
  EXPECT_EQ(TextAt("Stars/Text"), "0");
  EXPECT_EQ(TextAt("ComboText"), "");
  EXPECT_EQ(TextAt("Stages/Text"), "0/" + std::to_string(Game().AllProductCount()));
  for (const char* hidden :
       {"HardLevel", "Stop", "Stage1", "GamePlayLayer/Revive", "Combo", "ComboWord", "GoldBlock", "NoAds"}) {
    EXPECT_FALSE(FindNode(hidden)) << hidden;
  }
}

TEST_F(HudTest, ButtonsWaitForPlayToStart) {
  // Keeps the callback instead of running it, so the test decides when the booster dialog closes
  // and play begins.
  struct BoosterDialog : LevelBoosterPort {
    void CheckOpenBox(std::function<void()> closeCallBack) override { start = std::move(closeCallBack); }
    std::function<void()> start;
  };
  const BoosterDialog& boosters = Provide<LevelBoosterPort, BoosterDialog>();
  Enter(kPlainLevel, false);
  app.Seconds(1);
  EXPECT_FALSE(On<shell::MButton>("Props/Hint").Interactable());
  // The click does land on the button, but before play starts it must open nothing.
  ASSERT_TRUE(Click("Stop"));
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "");

  EventDispatcher::DispatchEvent<StarBoosterEvent>(nullptr, std::map<data::PropID, int>(), false);
  // The level must have asked for the dialog by now, as calling an empty function would throw.
  boosters.start();
  EXPECT_TRUE(On<shell::MButton>("Props/Hint").Interactable());
  EXPECT_TRUE(On<shell::MButton>("Props/Freeze").Interactable());
  ASSERT_TRUE(Click("Stop"));
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "PauseDialog");
}

TEST_F(HudTest, AMergeMovesTheBarAndSendsThreeStarsToTheCounter) {
  Enter(kPlainLevel);
  Merge();
  EXPECT_EQ(TextAt("Stages/Text"), "3/" + std::to_string(Game().AllProductCount()));
  // The stars set off a while after the merge. Until they land the counter keeps its old value,
  // which the next check relies on.
  app.RunUntil([] { return Stars().Animations().size() == 3; }, 2);
  EXPECT_EQ(TextAt("Stars/Text"), "0");
  // The end position is local to the star layer, so it is turned into screen coordinates before it
  // is compared with the icon's centre.
  const glm::vec2 landing = Stars().RT().LocalToScreen(Stars().Animations().front().EndPosition);
  EXPECT_LT(glm::distance(landing, testing_support::ScreenCenter(*FindNode("Stars/Icon"))), 0.5f);

  app.Seconds(1);
  // Makes sure the comparison below is not between two zeros.
  ASSERT_GT(Game().StarCount(), 0);
  EXPECT_EQ(TextAt("Stars/Text"), std::to_string(Game().StarCount()));
  EXPECT_FLOAT_EQ(On<engine::Image>("Stage0/ImageProgress").FillAmount(), Game().GetGameCompleteProgress());

  Merge();
  app.RunUntil([] { return Stars().Animations().size() == 3; }, 2);
  EXPECT_EQ(Stars().Object().ChildCount(), 3u) << "stars are reused";
  // Hiding the layer in mid-flight has to end the flights, and the counter must then show the full
  // count although these stars never arrived.
  for (const bool visible : {false, true})
    shell::LayerManager::Instance().SetLayerVisible(LayerEnum::GamePlay, visible);
  EXPECT_FALSE(FindNode("StarLayer/Star"));
  EXPECT_EQ(TextAt("Stars/Text"), std::to_string(Game().StarCount()));
}

// The expected points fit a swing of offset * (1 - p) * sin(halfWaves * pi * p), where p is the
// eased progress. With two half waves, p = 0.25 gives 40 * 0.75 * 1 = 30 and p = 0.75 gives 40 *
// 0.25 * -1 = -10. Time beyond the duration counts as the end. OutBack at 0.58 overshoots to p =
// 1.1: x is held at 100, while y still takes the overshoot, 40 * -0.1 * sin(1.1 * pi) = 1.24.
TEST(StarFlight, SwingsAroundTheLineAndNeverPassesItsEnd) {
  const struct {
    engine::Ease curve;
    int halfWaves;
    float time;
    glm::vec2 position;
  } cases[] = {{engine::Ease::Linear, 2, 0.25f, {25, 30}},
               {engine::Ease::Linear, 2, 0.75f, {75, -10}},
               {engine::Ease::Linear, 1, 0.5f, {50, 20}},
               {engine::Ease::Linear, 1, 1.3f, {100, 0}},
               {engine::Ease::OutBack, 1, 0.58f, {100, 1.24f}}};
  for (const auto& c : cases) {
    const StarCollectLayer::StarAnimation flight{nullptr, {0, 0},  {100, 0},    {0, 40}, 1,
                                                 0,       c.curve, c.halfWaves, c.time};
    EXPECT_LT(glm::distance(flight.Position(), c.position), 0.05f) << c.time;
  }
}

TEST_F(HudTest, CombosShowTheirCountTimeAndWord) {
  Enter(kPlainLevel);
  Game().SetComboCount(1);
  EXPECT_EQ(TextAt("ComboText"), "");
  EXPECT_FALSE(FindNode("ComboWord"));

  std::vector<std::string> skins;
  // Counts 2, 3 and 6 take the skin one below their number. For 20 there is no such skin, so any
  // of the five will do.
  for (const int count : {2, 3, 6, 20}) {
    Game().SetComboCount(count);
    EXPECT_EQ(TextAt("ComboText"), "Combo x " + std::to_string(count));
    skins.push_back(On<engine::SkeletonFigure>("ComboWord").Skin());
    app.Seconds(1.5);
  }
  EXPECT_THAT(skins, ElementsAre("1", "2", "5", testing::MatchesRegex("[1-5]")));
  // The last combo was set 1.5 seconds ago and half of the bar is left, so the shortest combo time
  // is 3 seconds. The further 1.6 seconds below take it past its end.
  EXPECT_NEAR(On<engine::Image>("Combo/Fill").FillAmount(), 0.5f, 0.02f) << "half of the shortest combo time";
  EXPECT_EQ(FindNode("ComboText")->GetTransform().LocalScale().x, 1);
  // Four words were shown, but one object serves them all.
  EXPECT_EQ(FindNode("ComboWords")->ChildCount(), 1u);

  app.Seconds(1.6);
  EXPECT_EQ(TextAt("ComboText"), "");
}

TEST_F(HudTest, TheWinBonusRunsTheClockDownIntoStars) {
  Enter(kPlainLevel);
  // Stops the level's own countdown, so that only the bonus moves the clock.
  Manager().StopGame();
  // Without a bonus no star flies, but the clock still has to run down from 80 seconds to zero
  // within one second.
  for (const int bonus : {0, 4}) {
    Game().SetStarCount(bonus);
    DispatcherMgr::Emit("GamePlay_GameWinLeftTimeExchangeToStar", bonus, bonus, 80.f);
    app.Seconds(0.25);
    EXPECT_THAT(Clock(), testing::MatchesRegex("0:[34]."));
    EXPECT_EQ(std::ssize(Stars().Animations()), bonus);
    app.Seconds(0.75);
    EXPECT_EQ(Clock(), "0:00");
    EXPECT_EQ(TextAt("Stars/Text"), std::to_string(bonus));
  }
}

TEST_F(HudTest, PassedStagesAreTickedOffAndTheLastIsAnnouncedAsFinal) {
  Enter(kThreeStageLevel);
  ASSERT_EQ(FindNode("Segments")->ChildCount(), 3u);
  // Stages count from 0. After stage 0 another one follows the next, while stage 1 of three leads
  // to the last, hence the other banner.
  for (const auto& [stage, banner] : {std::pair{0, "next"}, {1, "final"}}) {
    while (Game().CurrentStage() == stage) {
      // Refills the time before each merge, as the loop may need more of them than the level's
      // time allows.
      Game().SetTimer(100);
      Merge();
      app.Seconds(0.1);
    }
    EXPECT_EQ(TextAt("Stages/Text"), "0/" + std::to_string(Game().CurrentStageMaxProductCount()));
    app.Seconds(0.6);
    const std::string passed = "Stage" + std::to_string(stage), next = "Stage" + std::to_string(stage + 1);
    EXPECT_EQ(On<engine::SkeletonFigure>("StagePass").AnimationName(), banner);
    EXPECT_TRUE(FindNode(passed + "/ImageComplete"));
    EXPECT_FALSE(FindNode(passed + "/ImageProgress"));
    EXPECT_EQ(On<engine::Image>(next + "/ImageProgress").FillAmount(), 0);
    // The segment of the stage being played is wider than that of a passed one.
    EXPECT_GT(FindNode(next)->Rect()->Size().x, FindNode(passed)->Rect()->Size().x);
    app.RunUntil([] { return Manager().Playing(); });
    EXPECT_TRUE(FindNode(passed + "/Light"));
  }
}

TEST_F(HudTest, TheStageGuideReplacesTheEntryGiftOnceAtTheFirstLevelOfSeveralStages) {
  const Gifts& gifts = Provide<GiftPort, Gifts>();
  // Undoes what the fixture set, so the guide is still due.
  DB::User().SetIsGuideStageIn(false);
  Enter(kPlainLevel);
  EXPECT_EQ(gifts.entryTriggers, 1);

  // Waits just for the door: the guide opens in place of the gift, and play is awaited after its
  // button was clicked.
  Enter(kDifficultLevel, false);
  EXPECT_EQ(gifts.entryTriggers, 1);
  app.Seconds(1);
  ASSERT_TRUE(Click("StageInGuideDialog/Root/Ok"));
  app.AwaitPlay();
  app.RunUntil([] { return !Manager().Pausing(); }, 1);

  // Entering the same level again finds the guide seen, so the gift gets its turn and the count
  // goes from 1 to 2.
  Enter(kDifficultLevel);
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "");
  EXPECT_EQ(gifts.entryTriggers, 2);
}

TEST_F(HudTest, TheNoAdsButtonShowsOnlyWhileTheOfferCanBeBought) {
  struct Store : shell::StorePort {
    bool IsInitialized() const override { return ready; }
    bool ready = true;
  };
  struct BoughtItem {};
  Store& store = Provide<shell::StorePort, Store>();
  Gifts& gifts = Provide<GiftPort, Gifts>();
  Enter(kPlainLevel);
  app.Seconds(1);
  ASSERT_TRUE(Click("NoAds"));
  EXPECT_EQ(gifts.offersOpened, 1);

  // Each row but the second fails one condition: ad-free player, store not ready, no offer, level
  // too low. The offer's level must be below the current one: at level 9, 8 shows the button and 9
  // does not.
  const struct {
    bool adFree, storeReady, hasOffer;
    int fromLevel;
    bool shown;
  } cases[] = {{true, true, true, 0, false},
               {false, true, true, kPlainLevel - 1, true},
               {false, false, true, 0, false},
               {false, true, false, 0, false},
               {false, true, true, kPlainLevel, false}};
  for (const auto& c : cases) {
    DB::User().SetAdFree(c.adFree);
    store.ready = c.storeReady;
    gifts.hasOffer = c.hasOffer;
    gifts.noAdsLevel = c.fromLevel;
    // The purchase message makes the HUD look at the changed values again. Its payload can be an
    // empty struct.
    DispatcherMgr::Emit("BuySuccessCallBack", BoughtItem{});
    EXPECT_EQ(FindNode("NoAds") != nullptr, c.shown) << &c - cases;
  }
}

TEST_F(HudTest, TheLoadedLevelGetsANoAdsMarkThatAPurchaseOfAdFreedomEnds) {
  struct Interstitials : AdsPort {
    bool InterstitialAdOk() override { return ready; }
    bool ready = false;
  };
  struct BoughtItem {};
  Interstitials& ads = Provide<AdsPort, Interstitials>();
  Enter(kPlainLevel);
  auto& noAds = On<GameScene::NoAds>("GamePlayLayer");
  EXPECT_FALSE(noAds.IsCanPlay());
  // Showing the mark while no ad is ready must not switch it on.
  noAds.Show();
  EXPECT_FALSE(noAds.IsCanPlay());
  ads.ready = true;
  noAds.Show();
  EXPECT_TRUE(noAds.IsCanPlay());
  DispatcherMgr::Emit("BuySuccessCallBack", BoughtItem{});  // not ad-free yet
  EXPECT_TRUE(noAds.IsCanPlay());
  DB::User().SetAdFree(true);
  DispatcherMgr::Emit("BuySuccessCallBack", BoughtItem{});
  EXPECT_FALSE(noAds.IsCanPlay());
}

TEST_F(HudTest, ACollectedGoldBlockIsCountedAndBumpsTheIconOnArrival) {
  struct GoldBlocks : ActivitiesPort {
    int GoldBlockCollectCount() override { return collected; }
    int GoldBlockTotalCount() override { return 6; }
    int collected = 0;
  };
  GoldBlocks& gold = Provide<ActivitiesPort, GoldBlocks>();
  Enter(kPlainLevel);
  EXPECT_EQ(TextAt("GoldBlock/Text"), "0/6");
  // Set before the event, because the HUD asks the port for the count when the event arrives.
  gold.collected = 1;
  EventDispatcher::DispatchEvent<puzzle::Game::GoldProductCollectedEvent>(nullptr, glm::vec3(0));
  EXPECT_EQ(TextAt("GoldBlock/Text"), "1/6");
  // The text changes at once, but the icon waits for the block to fly there.
  EXPECT_FALSE(On<engine::Animator>("GoldBlock/Icon").IsPlaying());
  app.Seconds(1.1);
  EXPECT_TRUE(On<engine::Animator>("GoldBlock/Icon").IsPlaying());
}

}  // namespace
}  // namespace play
