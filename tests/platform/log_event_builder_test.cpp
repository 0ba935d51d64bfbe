#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/db.h"
#include "data/records/ads_data.h"
#include "engine/services.h"
#include "foundation/time/date_time.h"
#include "journal_lines.h"
#include "platform/analytics/log_event.h"
#include "platform/bridges/qel_utils.h"
#include "platform/desktop/analytics_stand_ins.h"
#include "platform/install.h"
#include "support/headless_engine.h"
#include "support/log_capture.h"

namespace platform {
namespace {

using desktop::AppsflyerStandIn;
using desktop::FirebaseStandIn;
using desktop::ThinkingAnalyticsStandIn;
using testing_support::HeadlessEngine;
using testing_support::LogCapture;

// The engine is a member, so it is constructed before the constructor's body runs and Install
// already finds it running. GoogleTest makes a new fixture for each test, and with it a new
// engine.
class Builder : public ::testing::Test {
 protected:
  Builder() { Install(); }
  static LogEvent& Log() { return LogEvent::I(); }
  static std::vector<desktop::StandIn::Call> Tracks() {
    return engine::Service<ThinkingAnalyticsStandIn>().CallsOf("track");
  }

  HeadlessEngine game;
};

TEST_F(Builder, SendReachesAnalyticsAndFirebaseAndAFollowingSendAFCarriesTheSameMap) {
  Log().Track("Test").Add("x", 1).Send(true);
  // There is no Track in between, so this sends the name and properties that Send has already
  // used.
  Log().SendAF();
  ASSERT_EQ(Tracks().size(), 1u);
  EXPECT_EQ(Tracks()[0].properties, engine::native::Json({{"x", 1}}));
  const auto firebase = engine::Service<FirebaseStandIn>().CallsOf("logEvent");
  ASSERT_EQ(firebase.size(), 1u);
  EXPECT_EQ(firebase[0].name, "Test");
  const auto appsflyer = engine::Service<AppsflyerStandIn>().CallsOf("sendEvent");
  ASSERT_EQ(appsflyer.size(), 1u);
  EXPECT_EQ(appsflyer[0].name, "Test");
  EXPECT_EQ(appsflyer[0].properties, engine::native::Json({{"x", 1}}));
  EXPECT_EQ(JournalCalls(), (std::vector<std::string>{"ThinkingAnalytics track Test", "Firebase logEvent Test",
                                                      "AppsFlyer sendEvent Test"}));
}

TEST_F(Builder, TrackEmptiesAndAddReplacesInPlace) {
  // The second x changes its value, and even its type, but keeps its place: two properties remain,
  // with x still first.
  Log().Track("A").Add("x", 1).Add("y", true).Add("x", "text");
  ASSERT_EQ(Log().PendingProperties().size(), 2u);
  EXPECT_EQ(Log().PendingProperties()[0].second, data::AnalyticsPort::Value(std::string("text")));
  Log().Track("B");
  EXPECT_TRUE(Log().PendingProperties().empty());
  EXPECT_EQ(Log().PendingName(), "B");
}

TEST_F(Builder, ValuesOfEveryKindAreWrittenAsJson) {
  Log().Track("Kinds").Add("i", 3).Add("l", int64_t{1} << 40).Add("f", 0.03f).Add("d", 0.1).Add("b", false);
  Log().Add("o", std::optional<double>()).Add("j", nlohmann::json{{"a", 1}}).Add("t", "x").Send(false);
  const auto line = JournalLines().back();
  // The float has to come out as 0.03 and not as the widened 0.029999999329447746, 1 << 40 needs
  // all of its 64-bit type, and an empty optional is written as 0.0. The keys are in alphabetical
  // order because the JSON object sorts them.
  EXPECT_EQ(line["properties"].dump(),
            R"({"b":false,"d":0.1,"f":0.03,"i":3,"j":{"a":1},"l":1099511627776,"o":0.0,"t":"x"})");
  EXPECT_THAT(line["time"].get<std::string>(), ::testing::EndsWith("Z"));
}

TEST_F(Builder, UserPropertiesGoWithoutTheName) {
  Log().Track("").Add("TeamStatus", "Leader").UserSet();
  // The pending map outlives each call, so all three methods must send the same property.
  Log().UserSetOnce();
  Log().UserAdd();
  auto& analytics = engine::Service<ThinkingAnalyticsStandIn>();
  for (const char* method : {"userSet", "userSetOnce", "userAdd"}) {
    const auto calls = analytics.CallsOf(method);
    ASSERT_EQ(calls.size(), 1u) << method;
    EXPECT_EQ(calls[0].properties, engine::native::Json({{"TeamStatus", "Leader"}}));
  }
}

TEST_F(Builder, AMapThatDoesNotSerialiseIsLoggedAndSentWithoutProperties) {
  const LogCapture log;
  // These two bytes are not valid UTF-8, which the JSON library refuses to write. The error must
  // cost the event only its properties, not the event itself.
  Log().Track("Broken").Add("name", std::string("\xff\xfe")).Send(false);
  ASSERT_EQ(Tracks().size(), 1u);
  EXPECT_TRUE(Tracks()[0].properties.is_null());
  EXPECT_THAT(log.Errors(), ::testing::Contains(::testing::StartsWith("ThinkingAnalytics: unexpected exception: ")));
}

TEST_F(Builder, TheTeamStatusIsStoredUnlessNone) {
  Log().setTeamStatus(data::AnalyticsPort::TeamStatus::Leader);
  // None does not replace the stored status, so the second call sends Leader again.
  Log().setTeamStatus(data::AnalyticsPort::TeamStatus::None);
  const auto calls = engine::Service<ThinkingAnalyticsStandIn>().CallsOf("userSet");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].properties, engine::native::Json({{"TeamStatus", "Leader"}}));
}

TEST_F(Builder, IsNewHoldsOnPlayDayOneOnlyAlsoBeforeTheStartHasCountedToday) {
  // The stored play days, whether today's start has counted itself yet, and whether the player is new: the first
  // start signs in (step 6) before the analytics step raises the count from 0.
  struct Case {
    int days;
    bool countedToday;
    bool isNew;
  };
  const int today = foundation::DateTime::UtcNow().DayOfYear();
  // With 0 days and today not yet counted, today will be day 1, so the player is new; with 1 day
  // and today counted, it still is day 1. With 1 day and today not counted, today will be day 2,
  // and the player is no longer new.
  for (const Case& c : {Case{0, false, true}, Case{1, true, true}, Case{1, false, false}, Case{2, true, false}}) {
    data::DB::AdsData().SetPlayDays(c.days);
    // Any number other than today's will do, so the 0 that this gives on 1 January serves as well.
    data::DB::AdsData().SetLastLoginDay(c.countedToday ? today : today - 1);
    Log().Track("E").CommonAttr(false);
    EXPECT_EQ(Log().PendingProperties()[1], (std::pair<std::string, data::AnalyticsPort::Value>("IsNew", c.isNew)))
        << c.days << (c.countedToday ? " counted" : " not counted");
  }
}

TEST_F(Builder, GroupsWithoutALevelOrADifficultyRow) {
  // No level runs and no difficulty row is chosen, so each group has to fall back to its default
  // instead of reaching for a missing object.
  Log().Track("E").CurrentUI().LevelGameType().DifficultyLevelAndId().DifficultyDetails();
  const engine::native::Json expected = {{"OpenUI", "Unknown"},
                                         {"LevelGameType", "Normal"},
                                         {"DifficultyLevel", 0},
                                         {"DifficultyId", 0},
                                         {"LevelDifficultyType", "Normal"},
                                         {"UserDifficultyLevel", 0},
                                         {"DifficultyStage", 0},
                                         {"isSample", 0},
                                         {"DifficultyDetailsNormal", "None"},
                                         {"DifficultyDetailsPush", "None"}};
  // Whole maps are compared, so a group that added one more property would fail too.
  EXPECT_EQ(QelUtils::ToJson(Log().PendingProperties()), expected);
}

}  // namespace
}  // namespace platform
