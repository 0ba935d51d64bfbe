#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/labels/user_label_getters.h"
#include "data/records/settings.h"
#include "engine/native/native_bridge.h"
#include "engine/settings.h"
#include "journal_lines.h"
#include "platform/analytics/log_event.h"
#include "platform/bridges/appsflyer_sdk.h"
#include "platform/bridges/facebook_sdk.h"
#include "platform/bridges/qel_utils.h"
#include "platform/desktop/analytics_stand_ins.h"
#include "platform/desktop/device_stand_ins.h"
#include "platform/install.h"
#include "platform/vibration/vibration_controller.h"
#include "play/ports/vibration_port.h"
#include "support/headless_engine.h"
#include "support/level_player.h"
#include "support/log_capture.h"
#include "support/running_game.h"

namespace platform {
namespace {

using desktop::AppsflyerStandIn;
using desktop::StandIn;
using testing_support::HeadlessEngine;
using testing_support::LogCapture;
using testing_support::RunningGame;

// Collects what AppsflyerSDK hands back. The callbacks hold this object's address, so it has to
// stay alive and in place until the replies have been delivered.
struct Replies {
  std::vector<std::string> conversions, failures;
  int started = 0;
  // May be called again on the same object; results then add up in the same lists and counter.
  void Start() {
    AppsflyerConversionDelegate delegate;
    delegate.OnConversionDataSuccess = [this](const std::string& text) { conversions.push_back(text); };
    delegate.OnConversionDataFail = [this](const std::string& text) { failures.push_back(text); };
    AppsflyerSDK::Initialize(std::move(delegate), [this] { ++started; });
  }
};

TEST(AppsflyerStandIn, AnswersTheStartThenOrganicConversionWithTheFirstLaunchOnce) {
  HeadlessEngine game;
  Install();
  Replies replies;
  replies.Start();
  game.Frames(2);
  EXPECT_EQ(replies.started, 1);
  ASSERT_EQ(replies.conversions.size(), 1u);
  // The flag is present and true on the first launch. After the restart the key is absent
  // altogether, not false, hence the contains check below.
  EXPECT_EQ(nlohmann::json::parse(replies.conversions[0])["is_first_launch"], true);

  game.Restart();
  Install();
  Replies again;
  again.Start();
  game.Frames(2);
  ASSERT_EQ(again.conversions.size(), 1u);
  EXPECT_FALSE(nlohmann::json::parse(again.conversions[0]).contains("is_first_launch"));
}

TEST(AppsflyerStandIn, RepliesAreScriptable) {
  HeadlessEngine game;
  Install();
  auto& appsflyer = engine::Service<AppsflyerStandIn>();
  // A reply without text means silence, so started stays 0 for this start.
  appsflyer.Script("OnStartWithCompletion", {{.text = std::nullopt}});
  // One request is answered twice after a delay of 1: 30 frames are too few for it, 70 in total
  // are enough for both replies.
  appsflyer.Script("OnConversionDataSuccess",
                   {{.text = R"({"media_source":"ads","campaign":"spring"})", .delay = 1, .times = 2}});
  Replies replies;
  replies.Start();
  game.Frames(30);
  EXPECT_TRUE(replies.conversions.empty());
  game.Frames(40);
  EXPECT_EQ(replies.started, 0);
  EXPECT_EQ(replies.conversions.size(), 2u);

  // Setting method sends the reply through another callback, here the failure one. The silent
  // script for the start has been used up, so this second start is answered normally and started
  // becomes 1.
  appsflyer.Script("OnConversionDataSuccess", {{.method = "OnConversionDataFail", .text = "timeout"}});
  replies.Start();
  game.Frames(2);
  EXPECT_EQ(replies.failures, std::vector<std::string>{"timeout"});
  EXPECT_EQ(replies.started, 1);
}

TEST(Startup, AMalformedOrUnsolicitedReplyIsLoggedAndChangesNothing) {
  // Declared before the game so that errors logged during startup are captured as well.
  const LogCapture log;
  RunningGame game({.prepare = [] {
    engine::Service<AppsflyerStandIn>().Script("OnConversionDataSuccess", {{.text = "{not json"}});
  }});
  auto& bridge = engine::native::NativeBridge::Instance();
  // Neither message answers a request. The unknown method ends as an error in the log, while the
  // unasked TrackATT still sets the user's AttActive.
  bridge.SendMessage("AppsflyerSDK", "OnSomethingElse", "x");
  bridge.SendMessage("QelUtils", "TrackATT", "authorized");
  game.Frames(3);
  EXPECT_THAT(log.Errors(), ::testing::Contains(::testing::HasSubstr("unknown method: AppsflyerSDK.OnSomethingElse")));
  EXPECT_THAT(log.Errors(), ::testing::Contains(::testing::HasSubstr("conversion data is not a JSON object")));
  const auto userSets = engine::Service<desktop::ThinkingAnalyticsStandIn>().CallsOf("userSet");
  // Startup sets other user properties too, so the test looks for one matching call and not for an
  // exact list.
  EXPECT_TRUE(std::any_of(userSets.begin(), userSets.end(), [](const StandIn::Call& call) {
    return call.properties == engine::native::Json({{"AttActive", "authorized"}});
  }));
}

TEST(Startup, AScriptedCampaignBecomesTheUsersLabel) {
  RunningGame game({.prepare = [] {
    engine::Service<AppsflyerStandIn>().Script("OnConversionDataSuccess",
                                               {{.text = R"({"media_source":"ads","campaign":"spring"})"}});
  }});
  game.Frames(3);
  // The campaign has to arrive in two places: in the label the game reads, and in the user
  // property sent to analytics.
  EXPECT_EQ(data::UserLabelGetters::Campaign(), "spring");
  const auto userSets = engine::Service<desktop::ThinkingAnalyticsStandIn>().CallsOf("userSet");
  EXPECT_TRUE(std::any_of(userSets.begin(), userSets.end(), [](const StandIn::Call& call) {
    return call.properties.contains("Label_campaign") && call.properties["Label_campaign"] == "spring";
  }));
}

TEST(FacebookStandIn, ShareAnswersByItselfHeadlessAndAsScripted) {
  HeadlessEngine game;
  Install();
  FacebookSDK::Initialize();
  std::vector<std::string> answers;
  FacebookSDK::ShareLink("https://example.org/trovix", "Join me", [&](const std::string& r) { answers.push_back(r); });
  game.Frames(30);
  engine::Service<desktop::FacebookStandIn>().Script("OnShare", {{.text = "fail"}});
  FacebookSDK::ShareLink("https://example.org/trovix", "Join me", [&](const std::string& r) { answers.push_back(r); });
  game.Frames(2);
  EXPECT_EQ(answers, (std::vector<std::string>{"success", "fail"}));
}

TEST(Vibration, AFreshInstallStartsOnOnlyWithHaptics) {
  // Each round starts a new game, so the value checked is the default derived from the Haptics
  // setting and not one left by the round before.
  for (const bool haptics : {true, false}) {
    RunningGame game(
        {.prepare = [haptics] { engine::Service<engine::Settings>().Set("Haptics", haptics ? "1" : "0"); }});
    ASSERT_TRUE(VibrationController::I());
    EXPECT_EQ(engine::Service<play::VibrationPort>().IsShockdOn(), haptics);
  }
}

TEST(Vibration, MergesPlayMediumImpactsWhenOnAndALossAHeavyOne) {
  testing_support::LevelGame game(3, {.prepare = [] { engine::Service<engine::Settings>().Set("Haptics", "1"); }});
  auto& haptics = engine::Service<desktop::HapticsStandIn>();
  game.Play(*game.BestMove());
  // A single move need not complete a merge, so play goes on until an impact is recorded. That
  // also matters for the next check, as Each would pass on an empty list.
  game.PlayUntil([&] { return !haptics.Impacts().empty(); });
  EXPECT_THAT(haptics.Impacts(), ::testing::Each(std::string("medium")));

  engine::Service<play::VibrationPort>().SetShockOn(false);
  haptics.ClearCalls();
  // Fewer goods on the board prove that a merge did happen, so an empty impact list means silence
  // and not a lack of merges.
  const int goods = game.Model().TotalProductCount();
  game.PlayUntil([&] { return game.Model().TotalProductCount() < goods; });
  EXPECT_TRUE(haptics.Impacts().empty());

  engine::Service<play::VibrationPort>().SetShockOn(true);
  game.LoseOnFullBoard();
  game.Seconds(3);
  EXPECT_THAT(haptics.Impacts(), ::testing::Contains(std::string("heavy")));
}

TEST(HeadlessGame, TheFirstLevelWonWritesItsLinesAndARestartAppends) {
  RunningGame game;
  game.RunUntil([] { return play::GameManager::Instance().Playing(); });
  testing_support::LevelGame::Model().End(true);
  game.Seconds(3);
  const auto calls = JournalCalls();
  const std::vector<std::string> expected = {
      "ThinkingAnalytics track Start_Login", "ThinkingAnalytics track Start_Begin_Game",
      "ThinkingAnalytics track Level_Start", "ThinkingAnalytics track Level_generate",
      "ThinkingAnalytics track Level_Victory"};
  // Keeps the first occurrence of each expected line and drops other lines and repeats, so the
  // comparison tests the order in which these events first appear.
  std::vector<std::string> seen;
  for (const auto& call : calls)
    if (std::find(expected.begin(), expected.end(), call) != expected.end() &&
        std::find(seen.begin(), seen.end(), call) == seen.end())
      seen.push_back(call);
  EXPECT_EQ(seen, expected);
  const std::size_t before = calls.size();
  game.Restart();
  game.Frames(2);
  const auto after = JournalCalls();
  // This has to stop the test on failure: the std::equal below reads as many elements from after
  // as calls holds, and would run past the end of a shorter list.
  ASSERT_GT(after.size(), before);
  // The old lines form an unchanged prefix, which shows that a restart appends to the journal and
  // does not rewrite it.
  EXPECT_TRUE(std::equal(calls.begin(), calls.end(), after.begin()));
}

}  // namespace
}  // namespace platform
