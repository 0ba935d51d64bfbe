/*
 * Starts the game against a local service and checks what sign-in, uploads and hot updates leave
 * behind, also when the service refuses, stalls, sends nonsense or is down. Most tests share a
 * fixture with the service and a log capture: they start a game with two levels passed, change the
 * records or the service, restart, and then compare the local records, the service's copy and the
 * home screen. The malformed replies are tested without the fixture, with a scripted server and
 * only the login port.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/config/cf_const.h"
#include "data/data_manager.h"
#include "data/db.h"
#include "data/records/account.h"
#include "data/records/user.h"
#include "data/records/user_level.h"
#include "engine/app_version.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "foundation/events/event_subscriber.h"
#include "foundation/text/strings.h"
#include "online/install.h"
#include "packbundles/bundle_packer.h"
#include "play/flow/game_manager.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/boot/loading_manager.h"
#include "shell/ports/login_port.h"
#include "support/game_service.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/scripted_server.h"
#include "support/web_wait.h"

namespace {

using namespace testing_support;
using data::DataManager;
using data::DB;
using shell::LoadingManager;

// Builds the files of a language bundle from the shipped one: LanguageConfig is taken over as it
// is, and in English each occurrence of the text is replaced. A patch made from it therefore still
// has both files.
engine::AssetBundle::Files ShippedLanguageWith(const std::string& text, const std::string& replacement) {
  const auto bundle = engine::AssetBundle::FromMemory(
      "config/language", *engine::files::Read(BuiltProgram("StreamingAssets") / "publish/config/language.bytes"));
  return {{"LanguageConfig.json", *bundle->ReadBytes("LanguageConfig")},
          {"English.json", foundation::Replace(*bundle->ReadBytes("English"), text, replacement)}};
}

class OnlineStartup : public testing::Test {
 protected:
  // Prepare runs at every start, restarts included, so a test can change the service settings
  // between starts through it. With load off, the test gets the game before loading has finished.
  GameOptions Online(bool load = true) {
    return {.passedLevel = 2, .prepare = [this] { service.ApplySettings(); }, .load = load};
  }

  GameService service;
  LogCapture log;
};

TEST_F(OnlineStartup, AGuestSignsInOnceAndTheNextStartResumesTheToken) {
  RunningGame game(Online());
  const std::string token = DB::Account().Token();
  ASSERT_FALSE(token.empty());
  EXPECT_EQ(DB::Account().LoginPlatform(), "guest");
  game.Seconds(0.5);
  SettleWeb();
  EXPECT_FALSE(service.Data("GET", token)["data"]["User"].is_null());

  game.Restart();
  EXPECT_TRUE(DataManager::I().bLogined);
  EXPECT_EQ(DataManager::I().sToken, token);
  EXPECT_EQ(DB::User().MaxPassedLevel(), 2);
  // Two starts with a single authentication request: the second start took the token from the
  // account record.
  EXPECT_EQ(log.Count("Authentication HTTP Request"), 1);
  EXPECT_FALSE(log.Contains(token) || log.Contains(GameService::kClientSecret));
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST_F(OnlineStartup, AnExpiredTokenIsReplacedAtALaterStartAndNoChangeIsLost) {
  GameOptions options = Online();
  bool reachable = true;
  options.prepare = [&] {
    if (reachable) service.ApplySettings();
  };
  RunningGame game(options);
  // The score is set in the session already running, while the value of reachable counts for the
  // restart at the end. So score 2 is set after a start that met the expired token, score 3 after
  // a start without service settings, and the last restart reaches the service again.
  const auto scoreAndRestart = [&](int score) {
    DB::UserLevel().SetUserScore(score);
    game.Seconds(0.5);
    SettleWeb();
    game.Restart();
  };
  DB::Account().SetToken("expired");
  scoreAndRestart(1);
  reachable = false;
  scoreAndRestart(2);  // refused
  reachable = true;
  scoreAndRestart(3);  // offline

  const std::string token = DB::Account().Token();
  EXPECT_NE(token, "expired");
  EXPECT_EQ(DB::UserLevel().UserScore(), 3);
  game.Seconds(11);
  SettleWeb();
  EXPECT_EQ(service.Data("GET", token)["data"]["UserLevel"]["userScore"], 3);
  // One more start has to keep the new token, which shows that it is resumed and not replaced each
  // time.
  game.Restart();
  EXPECT_EQ(DB::Account().Token(), token);
}

TEST_F(OnlineStartup, ARefusedOrUnreachableSignInLeavesThePlayerOffline) {
  GameOptions options = Online();
  options.prepare = [this] {
    service.ApplySettings();
    // Set after ApplySettings, so that the wrong secret is the one that stays.
    engine::Service<engine::Settings>().Set("ClientSecret", "wrong");
  };
  RunningGame game(options);
  EXPECT_FALSE(DataManager::I().bLogined);
  EXPECT_TRUE(log.Contains("Request own server code:"));

  service.Stop();
  game.Restart();
  EXPECT_FALSE(DataManager::I().bLogined);
  EXPECT_EQ(TextAt("LevelButton"), "Level 3");
}

TEST(GuestSignIn, AMalformedTokenReplyLeavesThePlayerOffline) {
  ScriptedServer server;
  HeadlessEngine game;
  online::Install();
  engine::Service<engine::Settings>().Set("ServiceUrl", server.Url());
  // 200,000 nested arrays: a parser or a destructor that recurses once per level could run out of
  // stack here. The other replies are no JSON at all and a token that is a number.
  const std::string bottomless = R"({"code":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  for (const std::string& reply :
       {std::string("<html>"), std::string(R"({"code":1,"data":{"token":7}})"), bottomless}) {
    server.ReplyOnce(reply);
    bool ended = false;
    engine::Service<shell::LoginPort>().LoginAsGuest([&] { ended = true; });
    // The login has to call back on a bad reply too, since loading waits for an answer of some
    // kind.
    StepUntil([&] { return ended; });
    EXPECT_FALSE(DataManager::I().bLogined);
  }
}

TEST_F(OnlineStartup, ASignedInPlayerWhoHasPassedNoLevelGetsTheServicesSave) {
  RunningGame game(Online());
  game.Seconds(0.5);
  SettleWeb();
  DataManager::I().Logout();  // so that the loss is not uploaded
  // The service has the save with two levels by now; only the local record loses them, and Level 3
  // on the button shows that they came back.
  DB::User().SetMaxPassedLevel(0);
  game.Restart();
  EXPECT_EQ(TextAt("LevelButton"), "Level 3");
}

TEST_F(OnlineStartup, ASignInThatAnswersAfterLoadingStillCounts) {
  // The frozen service leaves the sign-in unanswered while loading goes on to the home screen.
  // Once it thaws, the late answer must store the token and leave the two passed levels alone.
  service.SetFrozen(true);
  RunningGame game(Online(false));
  game.RunUntil([] { return FindNode("LevelButton") != nullptr; }, 6);
  EXPECT_FALSE(DataManager::I().bLogined);

  service.SetFrozen(false);
  SettleWeb();
  EXPECT_FALSE(DB::Account().Token().empty());
  EXPECT_EQ(DB::User().MaxPassedLevel(), 2);
}

TEST_F(OnlineStartup, APatchIsInForceOnTheStartThatFetchesIt) {
  tools::BundleSet patch;
  patch.version = 1000;
  patch.bundles["config/json"].files = {{"cf_const.json", R"({"nReviveTime": 777})"}, {"UserGroupConfig.json", "{}"}};
  patch.bundles["config/language"].files = ShippedLanguageWith("Level {0}", "Stage {0}");
  patch.WritePatch(service.PatchDir() / "android" / engine::kAppVersion);

  // Loading is held back so that the subscriber is in place before the progress events it
  // collects.
  RunningGame game(Online(false));
  std::vector<float> bar;
  foundation::EventSubscriber subscriber;
  subscriber.Subscribe<shell::LoadingProgressUpdated>(
      [&](const shell::LoadingProgressUpdated& e) { bar.push_back(e.Progress()); });
  game.FinishLoading();
  // The bar starts again for the download and comes back afterwards.
  EXPECT_FALSE(std::ranges::search(bar, std::vector<float>{3.f / 12, 0}).empty());
  // The search wants the two values next to each other and returns an empty range when they are
  // not. Comparing floats exactly works because 3/12 is 0.25, which a float holds exactly.
  EXPECT_FALSE(std::ranges::search(bar, std::vector<float>{1, 3.f / 12}).empty());
  EXPECT_EQ(data::cf_const::Instance().nReviveTime, 777);
  EXPECT_EQ(TextAt("LevelButton"), "Stage 3");
}

TEST_F(OnlineStartup, ADamagedDownloadPlaysFromThePackageUntilTheServiceSendsItAgain) {
  tools::BundleSet patch;
  patch.version = 1000;
  patch.bundles["config/json"].files = {{"cf_const.json", R"({"nReviveTime": 777})"}, {"UserGroupConfig.json", "{}"}};
  patch.WritePatch(service.PatchDir() / "android" / engine::kAppVersion);
  RunningGame game(Online());
  ASSERT_EQ(data::cf_const::Instance().nReviveTime, 777);
  const auto& bundles = shell::AssetBundleManager::Instance();
  // The path of the downloaded copy, not of the bundle in the package, so the damage below leaves
  // the package whole.
  const std::string file = bundles.GetUpdatedPath(*bundles.GetBundleInfo("config/json")).string();
  engine::files::Write(file, "PK\x03\x04 cut short");

  // With the service down the bundle cannot be fetched again, so this start has to fall back on
  // the package, whose value is not 777.
  service.Stop();
  game.Restart();
  EXPECT_NE(data::cf_const::Instance().nReviveTime, 777);
  EXPECT_EQ(log.Count(file), 1);
  EXPECT_FALSE(log.Contains("missing or damaged"));
  ASSERT_TRUE(Click("LevelButton"));
  game.RunUntil([] { return play::GameManager::Instance().Playing(); });

  service.Start();
  game.Restart();
  EXPECT_EQ(data::cf_const::Instance().nReviveTime, 777);
  // The count is still 1: the start that fetched the bundle again logged nothing more about this
  // file.
  EXPECT_EQ(log.Count(file), 1);
}

}  // namespace
