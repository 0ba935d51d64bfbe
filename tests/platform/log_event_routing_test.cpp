#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/records/ads_data.h"
#include "data/records/facebook_log_event.h"
#include "engine/settings.h"
#include "foundation/time/date_time.h"
#include "journal_lines.h"
#include "platform/analytics/event_code_tables.h"
#include "platform/analytics/log_event.h"
#include "platform/bridges/native_platform_helper.h"
#include "platform/desktop/analytics_stand_ins.h"
#include "platform/desktop/device_stand_ins.h"
#include "platform/install.h"
#include "shell/ports/store_port.h"
#include "support/config_fixture.h"
#include "support/headless_engine.h"
#include "support/log_capture.h"

namespace platform {
namespace {

using testing_support::HeadlessEngine;
using testing_support::InstallConfig;
using testing_support::LogCapture;

// Row 3 belongs to tokenB while the fixture sets tokenA, so aj_Level_3 counts as having no code
// although the table lists it.
constexpr const char* kAdjust = R"(#Id,AppId,EventName,EventCode
1,tokenA,aj_Level,abc123
2,tokenA,aj_purchase,pur001
3,tokenB,aj_Level_3,zzz999
4,tokenA,aj_First,fst001
)";
constexpr const char* kFacebook = "#Id,EventName\n1,fb_Level\n2,fb_Level_3\n";

class Routing : public ::testing::Test {
 protected:
  Routing() {
    Boot();
    engine::Service<engine::Settings>().Set("AdjustSetting.AppToken", "tokenA");
    InstallConfig<AdjustEventCodesConfig>(kAdjust);
    InstallConfig<FacebookEventCodesConfig>(kFacebook);
    LogEvent::I().InitTrackEventData();
  }
  // The restart test has to call this again after game.Restart(), before it reports anything.
  static void Boot() {
    Install();
    NativePlatform::Helper::Init();
  }
  static LogEvent& Log() { return LogEvent::I(); }
  // Keeps the order of the recorded calls, so a comparison with the result checks the order of
  // sending as well as the names.
  static std::vector<std::string> Names(const char* method, desktop::StandIn& standIn) {
    std::vector<std::string> out;
    for (const auto& call : standIn.CallsOf(method)) out.push_back(call.name);
    return out;
  }
  static std::vector<std::string> Adjusted() { return Names("trackEvent", engine::Service<desktop::AdjustStandIn>()); }
  static std::vector<std::string> Facebook() {
    return Names("logAppEvent", engine::Service<desktop::FacebookStandIn>());
  }
  void SetRegion(const std::string& code) { engine::Service<engine::Settings>().Set("CountryCode", code); }

  HeadlessEngine game;
};

TEST_F(Routing, DoTrackSendsOnlyTheNamesWithRowsOfTheAppToken) {
  const LogCapture log;
  Log().FB_Adjust_Level(3);
  EXPECT_EQ(Adjusted(), std::vector<std::string>{"abc123"});
  // The Facebook table has no token column, so the plain name and the numbered one both pass.
  EXPECT_EQ(Facebook(), (std::vector<std::string>{"fb_Level", "fb_Level_3"}));
  EXPECT_THAT(log.Lines(), ::testing::Contains("Adjust not have eventCode with eventName:aj_Level_3"));
  EXPECT_THAT(log.Lines(), ::testing::Contains("Adjust LogEventTrack:aj_Level  eventCode:abc123"));
}

TEST_F(Routing, TheFirstOpenSendsTheFirstMilestone) {
  // The fixture's own InitTrackEventData sent nothing to Adjust: after this second call at count 1
  // the list holds just fst001, and at count 2 it does not grow.
  data::DB::AdsData().SetOpenAppCount(1);
  Log().InitTrackEventData();
  EXPECT_EQ(Adjusted(), std::vector<std::string>{"fst001"});
  data::DB::AdsData().SetOpenAppCount(2);
  Log().InitTrackEventData();
  EXPECT_EQ(Adjusted().size(), 1u);
}

TEST_F(Routing, LevelMilestonesReachAppsFlyerAndFirebase) {
  // Level 15 sends the plain name and a numbered one and also reaches Firebase; level 16 adds
  // nothing but another plain af_level.
  Log().AF_Level(15);
  Log().AF_Level(16);
  EXPECT_EQ(Names("sendEvent", engine::Service<desktop::AppsflyerStandIn>()),
            (std::vector<std::string>{"af_level", "af_level_15", "af_level"}));
  EXPECT_EQ(Names("logEvent", engine::Service<desktop::FirebaseStandIn>()), std::vector<std::string>{"gg_level_15"});
  EXPECT_EQ(engine::Service<desktop::AppsflyerStandIn>().CallsOf("sendEvent")[0].properties,
            engine::native::Json({{"Level", 15}}));
}

TEST_F(Routing, AdjustRevenueIsReadFromThePriceText) {
  // A comma before two digits is a decimal mark (4,99 is 4.99), before three a thousands mark
  // (1,200 is 1200). A text without digits still sends the event, with revenue 0.
  for (const auto& [text, amount] :
       {std::pair{"$ 4.99", 4.99}, std::pair{"4,99 €", 4.99}, std::pair{"1.234,56 €", 1234.56},
        std::pair{"₩1,200", 1200.0}, std::pair{"free", 0.0}}) {
    // Without this the calls of earlier prices would add up and the size check would fail from the
    // second price on.
    engine::Service<desktop::AdjustStandIn>().ClearCalls();
    Log().Adjust_Purchase(text, "USD");
    const auto calls = engine::Service<desktop::AdjustStandIn>().CallsOf("trackEvent");
    ASSERT_EQ(calls.size(), 1u) << text;
    EXPECT_EQ(calls[0].name, "pur001");
    EXPECT_DOUBLE_EQ(calls[0].properties["revenue"].get<double>(), amount) << text;
  }
}

class Catalogue final : public shell::StorePort {
 public:
  std::optional<int> FindStoreId(const std::string& productId) const override {
    if (productId == "com.trovix.novice") return 1;
    if (productId == "com.trovix.coins") return 7;
    return std::nullopt;
  }
};

TEST_F(Routing, FacebookPurchasesGoDirectlyByStoreId) {
  const LogCapture log;
  Log().FB_Purchase("com.trovix.unknown");
  EXPECT_THAT(log.Errors(), ::testing::Contains("FB_Adjust_Purchase:com.trovix.unknown no find"));
  engine::Provide<shell::StorePort>(std::make_unique<Catalogue>());
  Log().FB_Purchase("com.trovix.novice");
  // This product is found too, as store id 7, but no Facebook event goes out for it; the final
  // list holds the name for id 1 alone.
  Log().FB_Purchase("com.trovix.coins");
  EXPECT_EQ(Facebook(), std::vector<std::string>{"fb_novicespecialpack_2.99"});
}

TEST_F(Routing, TheFirstDayPurchaseEventIsSentOnPlayDayOne) {
  data::DB::AdsData().SetLastLoginDay(foundation::DateTime::UtcNow().DayOfYear());  // today's start is counted
  data::DB::AdsData().SetPlayDays(2);
  Log().AF_FirstDayPay(1);
  // On play day 1 id 1 sends its event and id 5 sends none, so with the silent call on day 2 one
  // name remains.
  data::DB::AdsData().SetPlayDays(1);
  Log().AF_FirstDayPay(1);
  Log().AF_FirstDayPay(5);
  EXPECT_EQ(Names("sendEvent", engine::Service<desktop::AppsflyerStandIn>()),
            std::vector<std::string>{"af_novicespecialpack_2.99"});
}

// The suffix is the decimal text of the amount without its point: 0.45 gives 045 and 1.1 gives 11.
// A float such as 0.7f is not exactly 0.7, so the short decimal form has to come out, not the
// stored binary value.
TEST(ThresholdNames, FollowTheSuffixRule) {
  const std::vector<std::pair<float, std::string>> cases = {
      {0.1f, "01"},   {0.3f, "03"},   {0.7f, "07"},   {1.1f, "11"}, {0.01f, "001"}, {0.04f, "004"}, {0.09f, "009"},
      {0.05f, "005"}, {0.45f, "045"}, {0.15f, "015"}, {0.2f, "02"}, {0.4f, "04"},   {0.9f, "09"},   {1.4f, "14"}};
  for (const auto& [amount, suffix] : cases) EXPECT_EQ(LogEvent::GetStringInfo(amount), suffix) << amount;
}

TEST_F(Routing, RegionalThresholdsAreSentOncePerPlayerAcrossARestart) {
  SetRegion("us");
  // The total grows to 0.2, passing 0.1, and then to 0.35, passing 0.3; 0.1 is not sent a second
  // time. The region code works in either case.
  Log().FaceBook_AdEarningsReport(0.2f);
  Log().FaceBook_AdEarningsReport(0.15f);
  EXPECT_EQ(Facebook(), (std::vector<std::string>{"us_ad_revenue01", "us_ad_revenue03"}));

  game.Restart();
  Boot();
  SetRegion("US");
  Log().FaceBook_AdEarningsReport(0.01f);
  EXPECT_EQ(Facebook(), std::vector<std::string>{});
  Log().FaceBook_AdEarningsReport(0.4f);
  EXPECT_EQ(Facebook(), std::vector<std::string>{"us_ad_revenue07"});
}

TEST_F(Routing, TheUsCombinedWalkSharesTheCacheAndJapanSendsNone) {
  SetRegion("JP");
  // Japan must not even add to the total, or the amount would still count after a change of
  // region.
  Log().FaceBook_AdEarningsReport(5);
  Log().Facebook_PurchaseAndAdEarningsReport(5);
  EXPECT_EQ(Facebook(), std::vector<std::string>{});
  EXPECT_EQ(data::DB::FacebookLogEvent().AdCurrentValue(), 0);

  SetRegion("US");
  // The first 0.5 passes 0.15 and 0.4 in one call, and the second makes 1.0 and passes 0.9. The
  // three names sent are the three entries in the cache.
  Log().Facebook_PurchaseAndAdEarningsReport(0.5f);
  Log().Facebook_PurchaseAndAdEarningsReport(0.5f);
  EXPECT_EQ(Facebook(),
            (std::vector<std::string>{"us_iaa_iap_revenue015", "us_iaa_iap_revenue04", "us_iaa_iap_revenue09"}));
  EXPECT_EQ(data::DB::FacebookLogEvent().CacheValue().Count(), 3);
}

TEST_F(Routing, ARevenueThatIsNoAmountIsLoggedAndNotAdded) {
  SetRegion("GB");
  const LogCapture log;
  Log().FaceBook_AdEarningsReport(-1);
  Log().FaceBook_AdEarningsReport(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(data::DB::FacebookLogEvent().AdCurrentValue(), 0);
  EXPECT_EQ(log.Errors().size(), 2u);
  // A stored total that is not finite is dropped: the next report starts again from zero, giving
  // 0.06, which passes the 0.05 threshold.
  data::DB::FacebookLogEvent().SetAdCurrentValue(std::numeric_limits<float>::infinity());
  Log().FaceBook_AdEarningsReport(0.06f);
  EXPECT_FLOAT_EQ(data::DB::FacebookLogEvent().AdCurrentValue(), 0.06f);
  EXPECT_EQ(Facebook(), std::vector<std::string>{"gb_ad_revenue005"});
}

}  // namespace
}  // namespace platform
