#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/records/gift_stalls.h"
#include "data/records/other.h"
#include "data/records/user.h"
#include "engine/settings.h"
#include "journal_lines.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/ad_messages.h"
#include "platform/ads/advertising_proxy.h"
#include "platform/ads/global.h"
#include "platform/desktop/ad_stand_in.h"
#include "platform/install.h"
#include "shell/install.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/ui_layers.h"

namespace platform {
namespace {

using desktop::AdStandIn;
using play::REWARD_PLACE;
using testing::ElementsAre;
using namespace testing_support;

class AdPolicy : public PlayerDataTest {
 protected:
  AdPolicy() {
    // The three pauses differ (60, 40 and 50 seconds), so waits of 61, 41 and 51 seconds show
    // which one an entry obeys. A need of 0 merges and a cap of -1 keep the merge rules out of the
    // way until a test sets them.
    data::AdsConst& ads = EditConfig<data::AdsConst>();
    ads.InterstitialUnlockLv = 12;
    ads.InterstitialIntervalTime = 60;
    ads.GameInterstitialUnlockLv = 30;
    ads.GameInterstitialIntervalTime = 40;
    ads.UserLevelInterstitialIntervalTime = 50;
    ads.PlayInterstitialNeedMergeCount = 0;
    ads.PlayInterstitialCount = -1;
    ads.NeedMergeCountByUsingHintProp = 0;
    AdManager::I().InitData();
    // With no load delay an ad is ready again right after a show, so refusals come from the policy
    // and not from loading.
    stand.loadDelay = 0;
    AdvertisingProxy::Initialize(AdsNative::Ironsource);
    AdManager::I().Initialize();
  }
  data::AdsConst& Ads() {
    data::AdsConst& ads = EditConfig<data::AdsConst>();
    return ads;
  }
  void Retune() { AdManager::I().InitData(); }
  // Runs an entry and the ad it may show (the panel closes itself); "none" when nothing answered.
  std::string Run(const std::function<void(play::AdsPort::Callback)>& entry) {
    // The callback refers to this local, so it has to answer before Run returns. The 5.5 seconds
    // outlast the panel and also count towards the cool-downs, which matters when a test adds up
    // its waits.
    std::string result = "none";
    entry([&result](const std::string& status) { result = status; });
    app.Seconds(5.5);
    return result;
  }
  std::string Lv() {
    return Run([this](auto cb) { policy.ShowLvInterstitial(std::move(cb)); });
  }
  std::string Pause() {
    return Run([this](auto cb) { policy.ShowPauseInterstitial(std::move(cb)); });
  }
  std::string Next() {
    return Run([this](auto cb) { policy.ShowNextInterstitial(std::move(cb)); });
  }
  std::string UserLevel() {
    return Run([this](auto cb) { policy.ShowUserLevelInterstitial(std::move(cb)); });
  }
  std::string Merge(bool usingHint = false) {
    return Run([this, usingHint](auto cb) { policy.ShowInGameInterstitial(std::move(cb), usingHint); });
  }
  std::string Video(REWARD_PLACE place) {
    return Run([this, place](auto cb) { policy.ShowRewardedVideo(std::move(cb), place); });
  }
  int Shown() const { return static_cast<int>(stand.CallsOf("showInterstitialAds").size()); }

  // Returns a value only so that it can initialise a member: the bundles, services and layers must
  // be in place before the members declared after it are bound.
  static bool InstallGame() {
    OpenShippedBundles();
    shell::Install();
    Install();
    SetUpLayers();
    return true;
  }

  bool installed = InstallGame();
  int level = 12;
  AdStandIn& stand = engine::Service<AdStandIn>();
  // The lambda reads level when it is called, so a test can change the level between two entries
  // without building a new policy.
  Global& policy = engine::Provide<play::AdsPort>(std::make_unique<Global>([this] { return level; }));
};

TEST_F(AdPolicy, LevelEndAndPauseInterstitialsFollowLevelReadinessAndMarks) {
  EXPECT_EQ(Lv(), "fail") << "the level mark starts with the process";
  app.Seconds(61);
  // Level 12 is enough at an unlock level of 12. The pause and in-level interstitials are stricter
  // and need a level above theirs.
  level = 11;
  EXPECT_EQ(Lv(), "fail");
  level = 12;
  data::DB::User().SetAdFree(true);
  EXPECT_EQ(Lv(), "fail");
  data::DB::User().SetAdFree(false);
  stand.fill = false;
  EXPECT_EQ(Lv(), "fail");
  EXPECT_EQ(Shown(), 0);
  EXPECT_TRUE(policy.IsLevelInterstitialCDReady()) << "a refusal restarts no mark";
  stand.fill = true;
  EXPECT_EQ(Lv(), "succ");
}

TEST_F(AdPolicy, OnlyShownInterstitialsCountForTheGiftOffers) {
  app.Seconds(61);
  level = 11;
  EXPECT_EQ(Lv(), "fail");
  EXPECT_EQ(data::DB::GiftStalls().InterstitialPlayCount(), 0);
  level = 12;
  EXPECT_EQ(Lv(), "succ");
  EXPECT_EQ(data::DB::GiftStalls().InterstitialPlayCount(), 1);
  EXPECT_EQ(data::DB::GiftStalls().DailyInterstitialPlayCount(), 1);
}

TEST_F(AdPolicy, TheLevelEndInterstitialLeavesTheLevelMarkAndThePauseOneRestartsIt) {
  app.Seconds(61);
  EXPECT_EQ(Pause(), "fail") << "level 12 is not above the unlock level";
  EXPECT_EQ(Lv(), "succ");
  EXPECT_EQ(data::DB::Other().InterstitialSucNum(), 1);
  EXPECT_FALSE(policy.IsInGameInterstitialCDReady());
  EXPECT_TRUE(policy.IsLevelInterstitialCDReady());
  EXPECT_EQ(Next(), "succ") << "only the level mark counts for the victory box";
  // Shows again within seconds because level-end ads restart the in-game mark only. The pause ad
  // below restarts both, which then blocks the level end.
  EXPECT_EQ(Lv(), "succ");
  level = 13;
  EXPECT_EQ(Pause(), "fail") << "the in-game mark was restarted";
  app.Seconds(41);
  EXPECT_EQ(Pause(), "succ");
  EXPECT_FALSE(policy.IsLevelInterstitialCDReady());
  EXPECT_EQ(Lv(), "fail");
  // Two level-end ads, one for the victory box and one for the pause; the refused attempts add
  // nothing.
  EXPECT_EQ(Shown(), 4);
  EXPECT_THAT(stand.CallsOf("showInterstitialAds").back().name, "AdSettingInterstitial");
}

TEST_F(AdPolicy, InLevelInterstitialsCountMergesAndKeepTheCap) {
  level = 31;
  Ads().PlayInterstitialNeedMergeCount = 3;
  Ads().PlayInterstitialCount = 1;
  Retune();
  app.Seconds(41);
  // The count must already stand at 3 when a merge arrives. These three raise it and are refused;
  // the next one shows the ad and clears the count.
  for (int merge = 1; merge <= 3; ++merge) EXPECT_EQ(Merge(), "fail") << merge;
  EXPECT_EQ(policy.DestroyCount(), 3);
  EXPECT_EQ(Merge(), "succ") << "the fourth merge";
  EXPECT_EQ(policy.DestroyCount(), 0);
  EXPECT_EQ(policy.InGameInterstitialPlayCount(), 1);
  // Past the 40-second pause, so the cap alone can refuse the merges that follow.
  app.Seconds(41);
  for (int merge = 0; merge < 5; ++merge) EXPECT_EQ(Merge(), "fail") << "capped at one";
  policy.ResetInGameInterstitialCount();
  // Resetting the cap's counter is enough: the refused merges have already filled the merge count,
  // which that reset leaves alone.
  EXPECT_EQ(Merge(), "succ");

  Ads().PlayInterstitialCount = 0;
  Retune();
  policy.ResetInGameInterstitialCount();
  app.Seconds(41);
  for (int merge = 0; merge < 6; ++merge) EXPECT_EQ(Merge(), "fail") << "a cap of 0 shows none";
  Ads().PlayInterstitialCount = -1;
  Ads().PlayInterstitialNeedMergeCount = 0;
  Retune();
  for (int shown = 0; shown < 3; ++shown) {
    EXPECT_EQ(Merge(), "succ") << "a negative cap is none";
    // Waits out the in-game pause restarted by the show, so the next round depends on the cap
    // alone.
    app.Seconds(41);
  }
  level = 30;
  EXPECT_EQ(Merge(), "fail") << "the level must be above GameInterstitialUnlockLv";
  data::DB::User().SetAdFree(true);
  level = 31;
  const int before = policy.DestroyCount();
  EXPECT_EQ(Merge(), "fail");
  EXPECT_EQ(policy.DestroyCount(), before + 1) << "merges count even when ad-free";
}

TEST_F(AdPolicy, AHintMergeSkipsTheNextChances) {
  level = 31;
  Ads().NeedMergeCountByUsingHintProp = 2;
  Retune();
  app.Seconds(41);
  EXPECT_EQ(Merge(true), "fail");
  EXPECT_EQ(policy.AfterUsingHintNeedMergeCount(), 2);
  EXPECT_EQ(policy.DestroyCount(), 0) << "a hint merge is not counted";
  // The hint merge set two chances to skip. These two use them up, from 2 to 0, and the third
  // plain merge shows the ad.
  EXPECT_EQ(Merge(), "fail");
  EXPECT_EQ(Merge(), "fail");
  EXPECT_EQ(policy.AfterUsingHintNeedMergeCount(), 0);
  EXPECT_EQ(Merge(), "succ");
  EXPECT_EQ(Shown(), 1);
}

TEST_F(AdPolicy, ThePlayerLevelInterstitialWaitsForItsOwnMark) {
  level = 1;
  app.Seconds(51);
  EXPECT_EQ(UserLevel(), "succ") << "no level rule";
  EXPECT_EQ(UserLevel(), "fail");
  // The pause is over again by now, so the refusal below can only come from the reset.
  app.Seconds(51);
  policy.ResetInGameInterstitialCDAndMergeCount();
  EXPECT_EQ(UserLevel(), "fail") << "the in-game reset restarts the user-level mark";
  EXPECT_EQ(stand.CallsOf("showInterstitialAds").back().name, "UserLevelInterstitial");
}

TEST_F(AdPolicy, ARewardedVideoThatIsNotReadyFailsAndSaysSo) {
  stand.fill = false;
  EXPECT_EQ(Video(REWARD_PLACE::AdHint), "fail");
  EXPECT_EQ(ContentOn(shell::LayerEnum::Popup), "MsgBoxDialog");
  EXPECT_THAT(JournalCalls(), testing::Contains("ThinkingAnalytics track Ads_Click"));
  EXPECT_THAT(JournalCalls(), testing::Not(testing::Contains("ThinkingAnalytics track Ads_Suc")));
}

// One rewarded show and what it should leave. Whether the level mark restarts depends on the
// place, not on the status: the level box restarts it even when closed early, a revive does not
// even when watched to the end.
struct VideoCase {
  REWARD_PLACE place;
  std::optional<std::string> reply;  // the close reply in place of the panel's; none: the panel's own
  std::string status;
  bool returned, levelMarkRestarted;
};

TEST_F(AdPolicy, RewardedVideosReportAndResetTheMarks) {
  for (const VideoCase& c : {VideoCase{REWARD_PLACE::AdStarDouble, std::nullopt, "succ", true, true},
                             VideoCase{REWARD_PLACE::AdLevelBoxDouble, R"({"Status":"close"})", "close", false, true},
                             VideoCase{REWARD_PLACE::AdRevive, std::nullopt, "succ", true, false},
                             VideoCase{REWARD_PLACE::AdHint, "{broken", "fail", false, false}}) {
    SCOPED_TRACE(play::ToString(c.place));
    // Lets the cool-downs run out, so a mark that is not ready afterwards was restarted by this
    // round's video.
    app.Seconds(61);
    // At level 12 no in-level ad can show, so this only raises the merge count to 1 and gives the
    // video something to clear. A null callback is accepted here.
    policy.ShowInGameInterstitial(nullptr, false);
    ASSERT_EQ(policy.DestroyCount(), 1);
    if (c.reply) stand.Script("OnRewardAdClose", {{.text = *c.reply}});
    const std::size_t returns = engine::Service<desktop::AdStandIn>().CallsOf("close").size();
    EXPECT_EQ(Video(c.place), c.status);
    EXPECT_EQ(stand.CallsOf("close").size(), returns + 1);
    EXPECT_EQ(policy.DestroyCount(), 0) << "whatever the status";
    EXPECT_FALSE(policy.IsInGameInterstitialCDReady());
    EXPECT_EQ(!policy.IsLevelInterstitialCDReady(), c.levelMarkRestarted);
  }
  std::vector<std::string> returned;
  // Only videos that ended with "succ" log Ads_Return; the early close and the unreadable reply
  // are absent.
  for (const auto& line : JournalLines())
    if (line["name"] == "Ads_Return") returned.push_back(line["properties"]["AdsType"].get<std::string>());
  EXPECT_THAT(returned, ElementsAre("AdStarDouble", "AdRevive"));
  EXPECT_THAT(JournalCalls(), testing::Contains("AppsFlyer sendEvent af_AdRewardAD_1"));
}

TEST_F(AdPolicy, ASecondRequestAnswersTheFirstBeforeItsOwnOverlay) {
  engine::Service<engine::Settings>().Set("AdAutoClose", "0");
  std::vector<std::string> first, second;
  policy.ShowRewardedVideo([&](const std::string& s) { first.push_back(s); }, REWARD_PLACE::AdHint);
  app.Frames(2);
  // Scripted after the show and before the close, so the panel goes away without a reply and the
  // request stays pending.
  stand.Script("OnRewardAdClose", {{.text = std::nullopt}});
  stand.CloseAd();
  app.Frames(2);
  ASSERT_TRUE(first.empty()) << "the plug-in never answered";
  // The first callback is answered inside this call, before any frame runs. Its "fail" must also
  // remain its only answer once the second video has succeeded.
  policy.ShowRewardedVideo([&](const std::string& s) { second.push_back(s); }, REWARD_PLACE::AdHint);
  EXPECT_THAT(first, ElementsAre("fail"));
  // Long enough to count as watched, but auto-close is off, so the panel still needs the CloseAd
  // below.
  app.Seconds(5.5);
  stand.CloseAd();
  app.Frames(2);
  EXPECT_THAT(second, ElementsAre("succ"));
  EXPECT_THAT(first, ElementsAre("fail"));
}

TEST_F(AdPolicy, CoolDownsRunOnRealTimeAcrossTheDaylightChangeAndAClockSetBack) {
  const ScopedTimeZone york("America/New_York");
  SetUtc({2027, 3, 14, 6, 59, 30});  // 01:59:30 local, just before the clocks go forward
  app.Seconds(30);
  SetUtc({2027, 3, 14, 7, 0, 30});  // 03:00:30 local: two hours on the wall, one on the device
  // Only 30 seconds have really passed. A cool-down measured on local time would see more than an
  // hour and be over.
  EXPECT_FALSE(policy.IsLevelInterstitialCDReady());
  EXPECT_EQ(Lv(), "fail");
  SetUtc({2027, 3, 13, 7, 0, 0});  // set back a day
  // 30 seconds, 5.5 inside the refused Lv call and 26 here make 61.5, just over the 60 required.
  // Measured on the calendar, the elapsed time would be negative after the step back.
  app.Seconds(26);
  EXPECT_TRUE(policy.IsLevelInterstitialCDReady()) << "61.5 seconds of real time have passed";
  EXPECT_EQ(Lv(), "succ");
}

}  // namespace
}  // namespace platform
