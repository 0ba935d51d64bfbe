/*
 * Checks how merges raise the player level and how the level-up dialog pays for it. Merges copies
 * the game's loop: add score, check, and level up with a callback that counts in chained. InitData
 * picks the row of the next level from the stored record and the config, so tests change those
 * first and call it afterwards. The first fixture works on the manager alone, while the second
 * adds the bar, the dialog and a fake ad service.
 */
#include <set>

#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "data/records/user_level.h"
#include "economy/install.h"
#include "economy/userlevel/use_level_reward_dialog.h"
#include "economy/userlevel/use_reward_layer.h"
#include "economy/userlevel/user_level_reward_manager.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/ports/ads_port.h"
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
using foundation::DispatcherMgr;
using namespace testing_support;

constexpr const char* kHeader = "#Id,UserLevelId,Rewards,NeedScore\n";
// Levels 1 to 5 have fixed rows. The rows with UserLevelId -1 form the pool for higher levels, and
// their different needs of 70, 80 and 90 show which one was drawn.
constexpr const char* kTable =
    "1,1,0:10,100\n2,2,10:3,40\n3,3,0:120|10:1,50\n4,4,0:5,60\n5,5,0:5,60\n"
    "6,-1,0:1,70\n7,-1,0:2,80\n8,-1,0:3,90\n";

// Keeps every answer callback, so that a test can answer twice.
struct Ads : play::AdsPort {
  bool RewardedVideoOk() override { return ready; }
  void ShowRewardedVideo(Callback callback, play::REWARD_PLACE place) override {
    answer = std::move(callback);
    places.push_back(place);
  }
  // Answers with a failure at once, which must not keep the dialog from finishing its chain.
  void ShowUserLevelInterstitial(Callback callback) override {
    ++interstitials;
    callback("fail");
  }
  bool ready = true;
  Callback answer;
  std::vector<play::REWARD_PLACE> places;
  int interstitials = 0;
};

class UserLevelTest : public PlayerDataTest {
 protected:
  UserLevelTest() {
    constants.AddScore = 10;
    constants.LevelUpCD = 30;
    constants.UserInterstitialUnlockLevel = 20;
    constants.UserLevelFunctionStage = 1;
    InstallConfig<UserLevelDataConfig>(std::string(kHeader) + kTable);
    DispatcherMgr::On(UserLevelRewardManager::kScoreMessage, this, [this] { ++scoreMessages; });
  }

  void Merges(int n) {
    for (int i = 0; i < n; ++i) {
      manager.AddScore();
      if (manager.CheckLevelUp()) manager.LevelUp([this] { ++chained; });
    }
  }

  // Refers to the config of the current session, so the test that calls Restart fetches the
  // constants anew.
  UserLevelConst& constants = EditConfig<UserLevelConst>();
  UserLevelRewardManager& manager = UserLevelRewardManager::Instance();
  int scoreMessages = 0;
  int chained = 0;
};

TEST_F(UserLevelTest, RisesAtTheNeedAndDropsTheScoreAbove) {
  manager.InitData();
  // Nine merges of 10 give 90 of the 100 needed. The tenth reaches the need exactly, and that is
  // enough to rise.
  Merges(9);
  EXPECT_EQ(DB::UserLevel().UserLevel(), 0);
  Merges(1);
  EXPECT_EQ(DB::UserLevel().UserLevel(), 1);
  EXPECT_EQ(DB::UserLevel().UserScore(), 0);
  EXPECT_EQ(manager.RewardInfo(), (data::IntMap{{0, 10}}));
  EXPECT_EQ(scoreMessages, 10);

  // Need 40 with 30 a merge: the second merge rises and loses 20.
  constants.AddScore = 30;
  Merges(2);
  EXPECT_EQ(DB::UserLevel().UserLevel(), 2);
  EXPECT_EQ(DB::UserLevel().UserScore(), 0);
}

TEST_F(UserLevelTest, BeyondTheFixedRowsThePoolIsDrawnAndDrawnAgainAtEachStart) {
  std::set<int> needs;
  // Each seed is a fresh start at level 5, whose next level 6 has no fixed row. More than one need
  // among the 12 starts shows that the draw varies.
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    Restart(seed);
    EditConfig<UserLevelConst>().UserLevelFunctionStage = 1;
    InstallConfig<UserLevelDataConfig>(std::string(kHeader) + kTable);
    DB::UserLevel().SetUserLevel(5);
    UserLevelRewardManager::Instance().InitData();
    ASSERT_NE(UserLevelRewardManager::Instance().CurrentLevelData(), nullptr);
    EXPECT_EQ(UserLevelRewardManager::Instance().CurrentLevelData()->UserLevelId, -1);
    needs.insert(UserLevelRewardManager::Instance().NeedScore());
  }
  EXPECT_GT(needs.size(), 1u);
}

TEST_F(UserLevelTest, TheStoredNextLevelIdIsAUserLevelId) {
  const struct {
    int userLevel, stored, need;
  } cases[] = {
      {0, 1, 100},   // the fixed row of level 1 (Id 1)
      {2, 3, 50},    // UserLevelId 3, which is no "Id at or above the row count"
      {3, 4, 60},    // ... and not the row of Id 4 looked up by position either
      {1, 99, 40},   // unknown: chosen anew, logged
      {0, -1, 100},  // none stored
  };
  for (const auto& c : cases) {
    DB::UserLevel().SetUserLevel(c.userLevel);
    DB::UserLevel().SetNextLevelId(c.stored);
    manager.InitData();
    EXPECT_EQ(manager.NeedScore(), c.need) << c.stored;
    // Whatever was stored, the record ends up naming the level after the current one.
    EXPECT_EQ(DB::UserLevel().NextLevelId(), c.userLevel + 1) << c.stored;
  }
  EXPECT_EQ(log.Count("NextLevelId 99"), 1);
}

TEST_F(UserLevelTest, SwitchedOffMergesChangeNothing) {
  constants.UserLevelFunctionStage = 0;
  manager.InitData();
  Merges(30);
  EXPECT_EQ(DB::UserLevel().UserScore(), 0);
  EXPECT_EQ(DB::UserLevel().UserLevel(), 0);
  EXPECT_EQ(scoreMessages, 0);
}

TEST_F(UserLevelTest, NoNextRowMeansNoLevelUpLoggedOnce) {
  InstallConfig<UserLevelDataConfig>(std::string(kHeader) + "1,1,0:10,10\n");
  DB::UserLevel().SetUserLevel(1);
  manager.InitData();
  // The score passes the need of 10, but there is no row for level 2, so the level stays and the
  // repeated checks log only once.
  Merges(5);
  EXPECT_EQ(DB::UserLevel().UserLevel(), 1);
  EXPECT_EQ(log.Count("no row for player level 2"), 1);
}

TEST_F(UserLevelTest, TheStageFlagLastsTheCooldown) {
  manager.InitData();
  manager.UpdateStage();
  EXPECT_TRUE(manager.IsLevelUpStage());
  app.Seconds(20);
  // The second call restarts the 30 seconds. At 40 seconds only 20 have passed since then, and at
  // 51 it is 31, so the flag has dropped.
  manager.UpdateStage();
  app.Seconds(20);
  EXPECT_TRUE(manager.IsLevelUpStage());
  app.Seconds(11);
  EXPECT_FALSE(manager.IsLevelUpStage());
}

class UserLevelDialogTest : public UserLevelTest {
 protected:
  UserLevelDialogTest() {
    OpenShippedBundles();
    shell::Install();
    Install();
    SetUpLayers();
    DB::Bag().SetProp("Money", 1000);
    // The rows must be chosen before the layer is built, and the base fixture has already
    // installed the table by now.
    manager.InitData();
    holder = engine::Engine::Current().CreateObject("Hud");
    shell::kit::Stretch(*holder);
    BuildUseRewardLayer(*holder);
  }
  // Raises the level with a reward of `rewards` and lets the dialog open.
  void LevelUpTo(int userLevel) {
    DB::UserLevel().SetUserLevel(userLevel - 1);
    DB::UserLevel().SetNextLevelId(-1);
    manager.InitData();
    DB::UserLevel().SetUserScore(manager.NeedScore() - 1);
    Merges(1);
    app.Seconds(1);
  }
  static int Gold() { return DB::Bag().GetProp(PropID::Money); }
  static bool DialogOpen() { return FindNode("UseLevelRewardDialog") != nullptr; }

  Ads& ads = engine::Provide<play::AdsPort>(std::make_unique<Ads>());
  engine::SceneObject* holder = nullptr;
};

TEST_F(UserLevelDialogTest, TheBarFillsAndTheDialogPaysOnShowThenChains) {
  manager.InitData();
  // Three merges give 30 of 100, so the bar settles at 0.3.
  Merges(3);
  app.Seconds(0.3f);
  EXPECT_FLOAT_EQ(holder->Find("Bar/Fill/Fill")->GetComponent<engine::Image>()->FillAmount(), 0.3f);

  LevelUpTo(3);
  ASSERT_TRUE(DialogOpen());
  EXPECT_EQ(TextAt("RewardCount"), "+120");
  EXPECT_EQ(Gold(), 1120);  // only the first pair of the row
  EXPECT_EQ(TextAt("Current"), "3");
  // The reward is already in the bag, but the chain callback waits until the dialog has closed.
  EXPECT_EQ(chained, 0);

  ASSERT_TRUE(Click("UseLevelRewardDialog/Root/Buttons/Continue"));
  app.Seconds(3);
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(chained, 1);
  EXPECT_EQ(Gold(), 1120);
  EXPECT_EQ(ads.interstitials, 0);  // below UserInterstitialUnlockLevel
  EXPECT_TRUE(manager.IsLevelUpStage());
  EXPECT_FALSE(holder->Find("LevelUpMask")->ActiveSelf());
}

TEST_F(UserLevelDialogTest, ADoubledRewardIsGrantedOnceUnderARepeatedAnswer) {
  LevelUpTo(3);
  app.Seconds(1);
  ASSERT_TRUE(Click("UseLevelRewardDialog/Root/Buttons/Ad"));
  ASSERT_EQ(ads.places, std::vector{play::REWARD_PLACE::AdLevelBox});
  // A copy is kept so that the same answer can be given again after the dialog has gone.
  const auto answer = ads.answer;
  answer("succ");
  answer("succ");
  // Showing the dialog paid 120 and the video pays 120 more: 1000 + 2 * 120 = 1240. The second
  // answer adds nothing, and neither does the late one below.
  EXPECT_EQ(Gold(), 1240);
  app.Seconds(3);
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(chained, 1);
  answer("succ");
  EXPECT_EQ(Gold(), 1240);
}

TEST_F(UserLevelDialogTest, AFailedOrMissingVideoLeavesBothChoices) {
  LevelUpTo(2);
  app.Seconds(1);
  ASSERT_TRUE(Click("UseLevelRewardDialog/Root/Buttons/Ad"));
  ads.answer("fail");
  EXPECT_EQ(DB::Bag().GetProp(PropID::Hint), 3);
  // With no video ready the button brings up a message box instead. Once that is dismissed,
  // Continue still works.
  ads.ready = false;
  ASSERT_TRUE(Click("UseLevelRewardDialog/Root/Buttons/Ad"));
  app.Seconds(0.5f);
  ASSERT_TRUE(Click("MsgBoxDialog/Root/Yes"));
  app.Seconds(0.5f);
  // The interstitial depends on the highest level passed, not on the player level, and 20 already
  // meets the limit of 20.
  DB::User().SetMaxPassedLevel(20);
  ASSERT_TRUE(Click("UseLevelRewardDialog/Root/Buttons/Continue"));
  app.Seconds(3);
  EXPECT_EQ(ads.interstitials, 1);
  EXPECT_EQ(DB::Bag().GetProp(PropID::Hint), 3);
  EXPECT_EQ(chained, 1);
}

TEST_F(UserLevelDialogTest, AReloadThatSwitchesTheFeatureOnIsHeardOnTheNextActivation) {
  constants.UserLevelFunctionStage = 0;
  manager.InitData();
  // Switching the object off and on forces a new activation, which is when the layer looks at the
  // feature flag again.
  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_FALSE(holder->Find("Bar")->ActiveSelf());

  constants.UserLevelFunctionStage = 1;
  manager.InitData();
  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_TRUE(holder->Find("Bar")->ActiveSelf());
  // The level-up opens the dialog, which shows that the layer is listening and not just drawing
  // its bar.
  LevelUpTo(1);
  EXPECT_TRUE(DialogOpen());
}

}  // namespace
}  // namespace economy
