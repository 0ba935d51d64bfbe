#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "data/db.h"
#include "data/records/ads_data.h"
#include "data/records/other.h"
#include "data/records/track.h"
#include "engine/component.h"
#include "engine/native/native_bridge.h"
#include "engine/settings.h"
#include "journal_lines.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/ad_messages.h"
#include "platform/ads/advertising_proxy.h"
#include "platform/analytics/event_code_tables.h"
#include "platform/analytics/log_event.h"
#include "platform/analytics/log_event_ads.h"
#include "platform/desktop/ad_stand_in.h"
#include "platform/desktop/analytics_stand_ins.h"
#include "platform/desktop/device_stand_ins.h"
#include "platform/install.h"
#include "support/config_fixture.h"
#include "support/headless_engine.h"
#include "support/log_capture.h"

namespace platform {
namespace {

using desktop::AdStandIn;
using engine::native::NativeBridge;
using testing::ElementsAre;
using testing_support::HeadlessEngine;
using testing_support::LogCapture;

TEST(AdMessages, ImpressionsAreReadOnlyWithAFiniteNonNegativeValue) {
  const auto read = ReadAdImpressionData(
      R"({"AdsType":"Rewarded_Video","Mediation":"Ironsource","AdUnit":"u","Value":0.45,"Precision":"exact",)"
      R"("Placement":"AdRevive","CurrencyCode":"USD","Extra":1})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->AdsType, "Rewarded_Video");
  EXPECT_EQ(read->Placement, "AdRevive");
  EXPECT_FLOAT_EQ(read->Value, 0.45f);
  // Zero is the lowest accepted value. The numeric AdUnit does not spoil the record, unlike a
  // Value of the wrong type below.
  EXPECT_EQ(ReadAdImpressionData(R"({"Value":0,"AdUnit":7})")->AdUnit, "") << "a member that is no text reads empty";

  // These texts fail in different ways: no JSON object at all, no Value, a negative one, or one
  // that is text or null. 1e300 is a valid double but too large for a float, so it would not stay
  // finite.
  for (const char* bad : {"", "not json", "[1]", R"({"AdsType":"Banner"})", R"({"Value":-0.01})", R"({"Value":"0.1"})",
                          R"({"Value":1e300})", R"({"Value":null})"}) {
    std::string error;
    EXPECT_FALSE(ReadAdImpressionData(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(AdMessages, CloseRepliesNeedATextStatus) {
  const auto read = ReadAdResponseConfig(R"({"Placement":"AdHint","Status":"close","Mediation":"Ironsource"})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Status, "close");
  // An empty status is still text and is accepted; a missing, numeric or null one is refused.
  EXPECT_EQ(ReadAdResponseConfig(R"({"Status":""})")->Status, "");
  for (const char* bad : {"succ", "{", R"({"Placement":"AdHint"})", R"({"Status":1})", R"({"Status":null})"})
    EXPECT_FALSE(ReadAdResponseConfig(bad)) << bad;
}

TEST(AdMessages, FloatsAreWrittenInTheirShortestInvariantForm) {
  EXPECT_EQ(FloatText(0.01f), "0.01");
  EXPECT_EQ(FloatText(0.41f), "0.41");
  EXPECT_EQ(FloatText(2.f), "2");
  // Widened to double, 0.01f prints as 0.00999999977..., so the writer has to go through the short
  // text for the parsed value to dump as 0.01.
  EXPECT_EQ(nlohmann::json::parse(ToJson(AdImpressionData{"Banner", "", "", 0.01f, "", "", ""}))["Value"].dump(),
            "0.01");
}

// Fixture for tests that drive the proxy by hand. The constructor only installs and configures;
// starting is left to the tests, since some of them look at the state before it or change the load
// delay first.
class AdBridge : public ::testing::Test {
 protected:
  AdBridge() {
    Install();
    // The panel stays open until CloseAd, so a test decides how long an ad was watched.
    settings.Set("AdAutoClose", "0");
    // These two values come back in the start parameters as playDays "3" and isPay "True".
    AdvertisingProxy::SetSegment(3, true);
  }
  void Start() {
    AdvertisingProxy::Initialize(AdsNative::Ironsource);
    AdManager::I().Initialize();
  }
  // Waits past the default load delay: ads are not ready after 0.9 seconds and are after 1.1. A
  // test that raises loadDelay has to wait longer itself.
  void StartLoaded() {
    Start();
    game.Seconds(1.1);
  }
  // Appends each answer instead of keeping the last, so a duplicate shows up. The vector is
  // captured by reference and must outlive the pending request.
  AdvertisingProxy::Callback Into(std::vector<std::string>& statuses) {
    return [&statuses](const std::string& status) { statuses.push_back(status); };
  }
  // Plays the native side: the message takes the same route as a plug-in's, and two frames pass so
  // that its effects can be checked on return.
  void Send(const char* method, const std::string& text) {
    NativeBridge::Instance().SendMessage(AdvertisingProxy::kObject, method, text);
    game.Frames(2);
  }

  // Members are initialised in this order before the constructor body runs, so the engine exists
  // when the service references are bound and when Install is called.
  HeadlessEngine game;
  engine::Settings& settings = engine::Service<engine::Settings>();
  AdStandIn& ads = engine::Service<AdStandIn>();
};

TEST_F(AdBridge, TheStartParametersFollowTheNetworkAndLeaveEmptySettingsEmpty) {
  settings.Set("AppLovinMaxSetting.AppID", "max-app");
  // The ordered variant keeps the keys as written, which lets the test compare their sequence and
  // not just their presence.
  const auto params = [](const char* network) {
    return nlohmann::ordered_json::parse(AdvertisingProxy::GetInitParams(network));
  };
  const std::string device = game->GetDevice().UniqueId();
  std::vector<std::string> keys;
  // Kept in a variable because items() only refers to the object; looping over a temporary's items
  // would read a destroyed one.
  const auto max = params(AdsNative::AppLovinMax);
  for (const auto& [key, value] : max.items()) keys.push_back(key);
  EXPECT_THAT(keys, ElementsAre("AppID", "USER_ID", "RewardUnitID", "InterstitialID", "BannerID", "UserID", "playDays",
                                "isPay"));
  EXPECT_EQ(params(AdsNative::AppLovinMax)["AppID"], "max-app");
  EXPECT_EQ(params(AdsNative::AppLovinMax)["USER_ID"], device);
  EXPECT_EQ(params(AdsNative::Admob).size(), 7u);
  // No Ironsource AppID was set, so the key is present with an empty text instead of being left
  // out.
  EXPECT_EQ(params(AdsNative::Ironsource),
            (nlohmann::ordered_json{{"AppID", ""}, {"UserID", device}, {"playDays", "3"}, {"isPay", "True"}}));
  EXPECT_EQ(params("Other").size(), 3u);

  Start();
  const auto started = ads.CallsOf("initialize");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].name, "Ironsource");
  EXPECT_EQ(started[0].properties.dump(), R"({"playDays":"3","isPay":"True"})") << "no device id in the record";
}

TEST_F(AdBridge, AdsLoadASecondAfterTheStartAndNeverWithoutFill) {
  EXPECT_FALSE(AdvertisingProxy::IsReadyRewardAd()) << "not started";
  Start();
  game.Seconds(0.9);
  EXPECT_FALSE(AdvertisingProxy::IsReadyRewardAd());
  game.Seconds(0.2);
  EXPECT_TRUE(AdvertisingProxy::IsReadyRewardAd());
  EXPECT_TRUE(AdvertisingProxy::IsReadyInterstitial());
  EXPECT_THAT(engine::Service<desktop::FirebaseStandIn>().CallsOf("logCrash"), testing::SizeIs(2))
      << "the loaded listeners set the crash keys";

  // Fill is consulted when readiness is asked: the ad loaded above stops being ready at once, with
  // no frame in between.
  settings.Set("AdFill", "never");
  EXPECT_FALSE(AdvertisingProxy::IsReadyRewardAd());
  std::vector<std::string> statuses;
  AdManager::I().ShowRewardedVideo(Into(statuses), play::REWARD_PLACE::AdHint);
  EXPECT_THAT(statuses, ElementsAre("fail")) << "none ready answers at once";
  EXPECT_TRUE(ads.CallsOf("showRewardAds").empty());
}

TEST_F(AdBridge, ARewardedVideoWatchedToTheEndSucceedsAndClosedEarlyDoesNot) {
  // With two seconds of delay, the 1.1 seconds of StartLoaded are not enough; the extra second
  // brings the wait to 2.1.
  ads.loadDelay = 2;
  StartLoaded();
  game.Seconds(1);
  std::vector<std::string> statuses;
  const float scale = static_cast<float>(game->Time().timeScale);
  AdvertisingProxy::ShowRewardAds(Into(statuses), "AdRevive");
  ASSERT_TRUE(ads.Panel());
  EXPECT_EQ(game->Time().timeScale, 0) << "the game's time holds still under the ad";
  EXPECT_FALSE(AdvertisingProxy::IsReadyRewardAd());
  // Four seconds is still too early and yields "close". The second show is left alone for 5.1
  // seconds, by which time the panel has closed itself with "succ".
  game.Seconds(4);
  ads.CloseAd();
  game.Frames(2);
  EXPECT_THAT(statuses, ElementsAre("close"));
  EXPECT_EQ(game->Time().timeScale, scale);

  // The load delay starts over after a show, so the same two seconds must pass again before the
  // next video.
  game.Seconds(2.1);
  ASSERT_TRUE(AdvertisingProxy::IsReadyRewardAd()) << "loads again after the delay";
  settings.Set("AdAutoClose", "1");
  AdvertisingProxy::ShowRewardAds(Into(statuses), "AdRevive");
  game.Seconds(5.1);
  EXPECT_FALSE(ads.Panel());
  EXPECT_THAT(statuses, ElementsAre("close", "succ"));
  // Only one of the two videos was watched to the end, yet both count: the counter follows
  // impressions, not close replies.
  EXPECT_EQ(data::DB::Other().RewardAdSucNum(), 2) << "each show reports its impression";
}

TEST_F(AdBridge, AnInterstitialSucceedsHoweverItCloses) {
  StartLoaded();
  std::vector<std::string> statuses;
  AdvertisingProxy::ShowInterstitialAds(Into(statuses), "AdInterstitial");
  // Closing this soon would give a rewarded video "close"; an interstitial has no reward to
  // withhold and reports "succ".
  game.Seconds(1);
  ads.CloseAd();
  game.Frames(2);
  EXPECT_THAT(statuses, ElementsAre("succ"));
  ads.failNextShow = true;
  // Lets the next interstitial load, so that the following "fail" comes from the forced failure
  // and not from a missing ad.
  game.Seconds(1.1);
  AdvertisingProxy::ShowInterstitialAds(Into(statuses), "AdInterstitial");
  game.Frames(2);
  EXPECT_THAT(statuses, ElementsAre("succ", "fail"));
  EXPECT_FALSE(ads.Panel()) << "a failed show shows nothing";
}

TEST_F(AdBridge, CloseRepliesReachOnlyTheWaitingCallbackOnce) {
  StartLoaded();
  const LogCapture log;
  std::vector<std::string> first, second;
  Send("OnRewardAdClose", R"({"Status":"succ"})");
  EXPECT_EQ(log.Count("OnRewardAdClose with no waiting callback"), 1) << "an unsolicited close is ignored";

  // A script replaces the panel's own reply to the named method: a text is sent as it stands, an
  // empty optional sends nothing, and times repeats the message.
  ads.Script("OnRewardAdClose", {{.text = "not json"}});
  AdvertisingProxy::ShowRewardAds(Into(first), "AdHint");
  ads.CloseAd();
  game.Frames(2);
  EXPECT_THAT(first, ElementsAre("fail")) << "an unreadable reply";
  EXPECT_EQ(log.Count("OnRewardAdClose: not a JSON object"), 1);

  game.Seconds(1.1);
  ads.Script("OnRewardAdClose", {{.text = std::nullopt}});
  AdvertisingProxy::ShowRewardAds(Into(first), "AdHint");
  ads.CloseAd();
  game.Seconds(1.1);
  EXPECT_THAT(first, ElementsAre("fail")) << "no reply yet";
  ads.Script("OnRewardAdClose", {{.text = R"({"Status":"succ"})", .times = 2}});
  // The earlier request is still waiting, as its close was never reported. It is answered with
  // "fail" inside this call, before any frame runs, so its caller is not left hanging.
  AdvertisingProxy::ShowRewardAds(Into(second), "AdHint");
  EXPECT_THAT(first, ElementsAre("fail", "fail")) << "the replaced request hears fail";
  ads.CloseAd();
  game.Frames(3);
  EXPECT_THAT(second, ElementsAre("succ")) << "the duplicate is ignored";
  // One from the unsolicited close at the top, one from the second copy of the scripted reply.
  EXPECT_EQ(log.Count("OnRewardAdClose with no waiting callback"), 2);

  Send("OnSomethingElse", "x");
  EXPECT_EQ(log.Count("native message to an unknown method: AdvertisingProxy.OnSomethingElse"), 1);
}

// Keeps the focus changes in order of arrival, so a test can check both their values and their
// sequence.
struct FocusProbe : engine::Component {
  std::vector<bool> changes;
  void OnAppFocus(bool focused) override { changes.push_back(focused); }
};

TEST_F(AdBridge, ThePanelTakesTheFocusAndReportsTheSetRevenue) {
  settings.Set("AdRevenue", "0.45");
  auto* probe = game->CreateObject("Probe")->AddComponent<FocusProbe>();
  StartLoaded();
  std::vector<std::string> statuses;
  AdvertisingProxy::ShowInterstitialAds(Into(statuses), "AdInterstitial");
  game.Frames(2);
  EXPECT_THAT(probe->changes, ElementsAre(false));
  EXPECT_FLOAT_EQ(data::DB::Track().AdsRevenue(), 0.45f) << "the impression came before the close";
  // 0.45 exceeds the last milestone, so a single impression takes the stored mark straight to its
  // end value of 0.41.
  EXPECT_FLOAT_EQ(data::DB::Track().AdsRevenueMax(), 0.41f);
  ads.CloseAd();
  // No frame has run since CloseAd, so the focus returns within that call.
  EXPECT_THAT(probe->changes, ElementsAre(false, true));

  const LogCapture log;
  // Text that is no number falls back to 0.01 and logs an error. The capture starts just before,
  // so it counts this error alone.
  settings.Set("AdRevenue", "lots");
  const auto impression = ReadAdImpressionData(desktop::StandInImpression("Banner", "DefaultBanner"));
  ASSERT_TRUE(impression);
  EXPECT_FLOAT_EQ(impression->Value, 0.01f);
  EXPECT_EQ(impression->Mediation, "Ironsource");
  EXPECT_EQ(impression->CurrencyCode, "USD");
  EXPECT_EQ(log.Errors().size(), 1u);
}

// Feeds impressions in as native messages without showing an ad, which leaves value and placement
// to the test. Calls made during the start are cleared or filtered out, so expected lists begin
// with the test's own actions.
class AdImpressions : public AdBridge {
 protected:
  AdImpressions() {
    // A small table in place of the shipped one. The tests expect rows 1 and 2 from the first
    // rewarded impression and row 3 from an interstitial impression at a count of 1.
    testing_support::InstallConfig<FacebookEventCodesConfig>(
        "#Id,EventName\n1,fb_AdRewardAD\n2,fb_AdRewardAD_1\n3,fb_InsertionADs_1\n");
    LogEvent::I().InitTrackEventData();
    Start();
    engine::Service<desktop::FacebookStandIn>().ClearCalls();
  }
  static std::string Impression(const char* placement, float value) {
    return ToJson(AdImpressionData{"Rewarded_Video", "Ironsource", "unit", value, "exact", placement, "USD"});
  }
  // Journal calls in order, without those that start with the ad or haptics name and without
  // initialize and logCrash entries. An rfind at position 0 is a prefix test, so "Ads " is dropped
  // only at the start and event names such as Ads_Click stay.
  static std::vector<std::string> Calls() {
    std::vector<std::string> out;
    for (const std::string& call : JournalCalls())
      if (call.rfind("Ads ", 0) != 0 && call.rfind("Haptics ", 0) != 0 &&
          call.find(" initialize") == std::string::npos && call.find(" logCrash") == std::string::npos)
        out.push_back(call);
    return out;
  }
};

// The full list pins the order: the click, the events tied to the rewarded count, the impression's
// own events, then the revenue reports. Moving a call within the reporting code breaks this test.
TEST_F(AdImpressions, ARewardedImpressionCountsFirstThenReportsInOrder) {
  LogEventAds::Ads_Click(play::REWARD_PLACE::AdRevive);
  Send("OnRewardAdImpression", Impression("AdRevive", 0.03f));
  EXPECT_EQ(data::DB::Other().RewardAdSucNum(), 1);
  const auto calls = Calls();
  EXPECT_THAT(calls, ElementsAre("ThinkingAnalytics track Ads_Click", "Facebook logAppEvent fb_AdRewardAD",
                                 "Facebook logAppEvent fb_AdRewardAD_1", "ThinkingAnalytics track Ads_Suc_Impression",
                                 "Firebase logEvent Ads_Suc", "Firebase logEvent ad_impression",
                                 "ThinkingAnalytics track Ironsource_sdk_postbacks",
                                 "Adjust trackAdRevenue ironsource_sdk", "AppsFlyerAdRevenue logAdRevenue Ironsource"));
  const auto lines = JournalLines();
  const auto suc =
      std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l["name"] == "Ads_Suc_Impression"; });
  ASSERT_NE(suc, lines.end());
  // The reported AdsType is the placement, not the "Rewarded_Video" that the message carries under
  // the same name.
  EXPECT_EQ((*suc)["properties"]["AdsType"], "AdRevive");
  // 0.03f widened to double is not exactly 0.03, hence the tolerance. AppsFlyer below gets the
  // value as its shortest text and can be compared exactly.
  EXPECT_NEAR((*suc)["properties"]["value"].get<double>(), 0.03, 1e-6);
  const auto revenue = engine::Service<desktop::AppsFlyerAdRevenueStandIn>().CallsOf("logAdRevenue");
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0].properties["parameters"]["Value"], "0.03");
  EXPECT_FLOAT_EQ(data::DB::Track().AdsRevenue(), 0.03f);
}

TEST_F(AdImpressions, InterstitialAndBannerImpressionsAndBadOnes) {
  // Set by hand because no interstitial is shown in this test; the event names ending in _1 belong
  // to this count.
  data::DB::Other().SetInterstitialSucNum(1);
  LogEventAds::SetLastInterstitialPlace(INTER_PLACE::AdSettingInterstitial);
  Send("OnInterstitialAdImpression", Impression("AdSettingInterstitial", 0.02f));
  EXPECT_THAT(Calls(), testing::IsSupersetOf(
                           {"ThinkingAnalytics track Ads_Interstitial_Impression", "Firebase logEvent Ads_Interstitial",
                            "Facebook logAppEvent fb_InsertionADs_1", "AppsFlyer sendEvent af_InsertionADs_1"}));
  EXPECT_FLOAT_EQ(data::DB::Track().AdsRevenue(), 0.02f);
  // The stored maximum is the next milestone to reach, not the highest revenue so far: 0.02 is
  // below 0.05, so 0.05 is waiting.
  EXPECT_FLOAT_EQ(data::DB::Track().AdsRevenueMax(), 0.05f);

  // Half a unit would pass the last milestone if banners counted, so an unchanged revenue proves
  // that they do not.
  Send("OnBannerImpression", Impression("DefaultBanner", 0.5f));
  EXPECT_EQ(data::DB::AdsData().BannerAdvertisingNumber(), 1);
  EXPECT_FLOAT_EQ(data::DB::Track().AdsRevenue(), 0.02f) << "banners reach no milestone";
  EXPECT_THAT(Calls(), testing::Contains("ThinkingAnalytics track Ads_Banner"));

  const LogCapture log;
  const std::size_t before = Calls().size();
  // Neither message yields an impression: one has a negative value, the other is no JSON. The
  // shows are still counted, but no revenue is added and nothing goes to AppsFlyer, whose two
  // calls stem from the valid messages above.
  Send("OnRewardAdImpression", R"({"Value":-1})");
  Send("OnBannerImpression", "garbage");
  EXPECT_EQ(data::DB::Other().RewardAdSucNum(), 1) << "the counters move";
  EXPECT_EQ(data::DB::AdsData().BannerAdvertisingNumber(), 2);
  EXPECT_FLOAT_EQ(data::DB::Track().AdsRevenue(), 0.02f);
  EXPECT_EQ(engine::Service<desktop::AppsFlyerAdRevenueStandIn>().CallsOf("logAdRevenue").size(), 2u);
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_LE(Calls().size(), before + 2) << "only the count's own milestones";
}

// Impression values fed in order from a clean record, then the next milestone and the revenue sum
// expected at the end.
struct Walk {
  std::vector<float> impressions;
  float max, revenue;
};

TEST_F(AdImpressions, RevenueMilestonesWalkUpAndEnd) {
  // With 0.03 twice, the first leaves 0.05 as the next mark and the sum of 0.06 passes it, so 0.1
  // follows. A sum of 0.22 waits for 0.3. Beyond 0.41 the mark stays there, while the revenue
  // keeps adding up: 0.45 and 0.2 give 0.65.
  for (const Walk& walk : {Walk{{0.03f}, 0.05f, 0.03f}, Walk{{0.03f, 0.03f}, 0.1f, 0.06f}, Walk{{0.45f}, 0.41f, 0.45f},
                           Walk{{0.45f, 0.2f}, 0.41f, 0.65f}, Walk{{0.12f, 0.1f}, 0.3f, 0.22f}}) {
    data::DB::Track().SetAdsRevenue(0);
    data::DB::Track().SetAdsRevenueMax(0);
    for (const float value : walk.impressions) LogEventAds::AdsRevenueMilestones(value);
    EXPECT_FLOAT_EQ(data::DB::Track().AdsRevenueMax(), walk.max) << walk.impressions.size();
    EXPECT_NEAR(data::DB::Track().AdsRevenue(), walk.revenue, 1e-6);
  }
  const LogCapture log;
  data::DB::Track().SetAdsRevenue(1);
  // As the service's JSON brings the stored end back.
  data::DB::Track().SetAdsRevenueMax(static_cast<float>(nlohmann::json::parse("0.41").get<double>()));
  // The end mark must be recognised after its trip through a double; otherwise a revenue of 1.5
  // would report a milestone again.
  LogEventAds::AdsRevenueMilestones(0.5f);
  EXPECT_FLOAT_EQ(data::DB::Track().AdsRevenueMax(), 0.41f);
  EXPECT_EQ(log.Count("ads_revenue_"), 0);
  data::DB::Track().SetAdsRevenue(0);
  data::DB::Track().SetAdsRevenueMax(0.05f);
  // The sum equals the mark exactly, and reaching it is enough to report the event.
  LogEventAds::AdsRevenueMilestones(0.05f);
  EXPECT_EQ(log.Count("LogEvent: ads_revenue_005"), 1);
}

}  // namespace
}  // namespace platform
