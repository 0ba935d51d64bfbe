/*
 * Drives the game's start from the logo to the home screen or first level and checks what the
 * player sees and which calls go out, in what order. Recording and silent ports are handed to the
 * engine through Provide, and the tests keep references to them so they can read what was recorded
 * or answer a pending callback themselves. Most tests boot a whole RunningGame and advance it by
 * frames, seconds or a condition. The tests for sign-in, the store and conversion data use a bare
 * HeadlessEngine and call the code under test directly.
 */
#include <gtest/gtest.h>

#include "data/config/cf_const.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/labels/user_label_getters.h"
#include "data/player_manager.h"
#include "data/ports/analytics_port.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/flow/game_manager.h"
#include "shell/boot/application_loader.h"
#include "shell/boot/conversion_data.h"
#include "shell/boot/loading_manager.h"
#include "shell/boot/startup_hooks.h"
#include "shell/language/text_filter.h"
#include "shell/ports/login_port.h"
#include "shell/ports/sdk_port.h"
#include "shell/ports/store_port.h"
#include "shell/ui/scene_mgr.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace {

using namespace shell;
using namespace testing_support;
using engine::Provide;

// Each call appends a word and a space to a string owned by the test. Startup hooks write to the
// same string, so one comparison covers the order of both. The string must outlive this object,
// which holds only a reference.
struct RecordingSdks : SdkPort {
  explicit RecordingSdks(std::string& log) : calls(log) {}
  void InitUtilities(TextCallback) override { calls += "utilities "; }
  void InitHelperAndAnalytics() override { calls += "helper "; }
  void InitAttribution(TextCallback) override { calls += "attribution "; }
  void InitSocialServices() override { calls += "social "; }
  // Writes the network argument rather than a fixed word, so the expected text also checks which
  // network was requested.
  void InitAds(int, bool, const std::string& network) override { calls += network + " "; }
  void InitLogEvent() override { calls += "log "; }
  void InitLogEventLogin() override { calls += "login "; }
  void InitTrackEventData() override { calls += "track "; }
  std::string& calls;
};

// Events keep their order and duplicates, so a test can count repeats; user properties keep only
// the last value for each key.
struct RecordingAnalytics : data::AnalyticsPort {
  void Track(const std::string& name, const Properties&, bool) override { events.push_back(name); }
  void UserSet(const Properties& properties) override {
    for (const auto& [key, value] : properties) user[key] = value;
  }
  std::vector<std::string> events;
  std::map<std::string, Value> user;
};

// Holds the callback instead of calling it, leaving the test to decide whether and when sign-in
// answers. Until LoginAsGuest has run, answer is empty and calling it would throw.
struct SilentLogin : LoginPort {
  void LoginAsGuest(std::function<void()> done) override { answer = std::move(done); }
  std::function<void()> answer;
};

struct SilentStore : StorePort {
  void Init(std::function<void(bool)> callback) override { answer = std::move(callback); }
  void QueryIncompletePurchase() override { ++queries; }
  std::function<void(bool)> answer;
  int queries = 0;
};

bool Shows(int layer) { return LayerManager::Instance().IsLayerVisible(layer); }

TEST(Startup, TheLogoFadesThenTheBarFillsThenTheHomeScreenOpens) {
  LogCapture log;
  RunningGame game({.passedLevel = 4, .showLogo = true, .load = false});
  game.Seconds(0.25);
  const auto* logo = FindNode("Logo")->GetComponent<engine::RawImage>();
  EXPECT_EQ(logo->GetColor().a, 0);
  // The steps add up: at 1.6 s the logo is opaque, at 2.05 s its scene is still active, and at
  // 2.15 s the main scene has replaced it.
  game.Seconds(1.35);
  EXPECT_EQ(logo->GetColor().a, 1);
  game.Seconds(0.45);
  EXPECT_EQ(game->ActiveScene().Name(), "LogoScene");
  game.Seconds(0.1);
  EXPECT_EQ(game->ActiveScene().Name(), "MainScene");
  EXPECT_TRUE(game.backend->ScreenKeptOn());

  game.RunUntil([] { return LoadingManager::Instance().Progress() > 0; });
  EXPECT_EQ(LoadingManager::Instance().Progress(), 1.f / 12);
  // The wait accepts anything from one half up, but the checks below need exactly 0.5, so the bar
  // must land on the half and not jump past it.
  game.RunUntil([] { return LoadingManager::Instance().Progress() >= 0.5f; });
  EXPECT_EQ(TextAt("LoadingScene/Percent"), "50.00%");
  EXPECT_EQ(FindNode("Progress/Fill")->GetComponent<engine::Image>()->FillAmount(), 0.5f);

  game.FinishLoading();
  EXPECT_TRUE(Shows(LayerEnum::Main));
  EXPECT_FALSE(Shows(LayerEnum::Load));
  EXPECT_EQ(TextAt("LevelButton"), "Level 5");
  EXPECT_TRUE(dynamic_cast<StackLayerController*>(LayerManager::Instance().GetLayerController(LayerEnum::Popup)));
  EXPECT_TRUE(TextFilterCenter::Default().CheckWord("shit"));
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST(Startup, TheLevelButtonStartsThePlayersNextLevel) {
  RunningGame game({.passedLevel = 4});
  game.Seconds(0.2);
  auto& manager = play::GameManager::Instance();
  // No game exists before the click, so the one found playing afterwards comes from the button.
  EXPECT_FALSE(manager.Game());
  EXPECT_EQ(TextAt("Top/Gold"), std::to_string(data::DB::Bag().GetProp(data::PropID::Money)));
  ASSERT_TRUE(Click("LevelButton"));
  game.RunUntil([&] { return manager.Playing(); });
  EXPECT_EQ(manager.CurrentLevel(), 5);
  EXPECT_FALSE(Shows(LayerEnum::Main));
}

TEST(Startup, ANewPlayerGoesThroughTheDoorIntoTheFirstLevelWithTheStarterPack) {
  LogCapture log;
  RunningGame game;
  game.Frames(1);
  EXPECT_FALSE(FindNode("LoadingScene"));
  EXPECT_TRUE(Shows(LayerEnum::Load));
  game.RunUntil([] { return play::GameManager::Instance().Playing(); });
  EXPECT_EQ(play::GameManager::Instance().CurrentLevel(), 1);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});

  const int gold = data::DB::Bag().GetProp(data::PropID::Money);
  EXPECT_GT(gold, 0);
  game.Restart();
  // Equality, not just a positive amount, shows that the gold was saved and that a second start
  // does not grant the pack again.
  EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Money), gold);
}

TEST(Startup, AnAccountWipeReloadsIntoTheFirstLevel) {
  LogCapture log;
  RunningGame game({.passedLevel = 6});
  data::PlayerManager::Instance().ClearAccountData();
  game.FinishLoading();
  game.RunUntil([] { return play::GameManager::Instance().Playing(); });
  EXPECT_EQ(play::GameManager::Instance().CurrentLevel(), 1);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST(Startup, CallsComeInTheirFixedOrderAndAReloadLeavesThePlugInsAlone) {
  std::string calls;
  RecordingAnalytics* analytics = nullptr;
  const auto prepare = [&] {
    Provide<SdkPort>(std::make_unique<RecordingSdks>(calls));
    analytics = &Provide<data::AnalyticsPort>(std::make_unique<RecordingAnalytics>());
    // Relies on the hook values running without gaps from 0 to FirstLevel. The number is captured
    // by value because the loop variable changes, while the log is shared by reference.
    for (int hook = 0; hook <= static_cast<int>(StartupHook::FirstLevel); ++hook)
      StartupHooks::Set(static_cast<StartupHook>(hook), [&calls, hook] { calls += std::to_string(hook) + " "; });
  };
  RunningGame game({.prepare = prepare});
  EXPECT_EQ(calls, "0 utilities helper attribution social Ironsource log login 1 2 3 4 5 track 6 7 8 9 ");
  EXPECT_EQ(std::ranges::count(analytics->events, "Start_Begin_Game"), 1);
  EXPECT_EQ(analytics->user["Label_pass_level"], data::AnalyticsPort::Value("0"));
  EXPECT_EQ(analytics->user["Label_paid"], data::AnalyticsPort::Value(""));
  EXPECT_TRUE(analytics->user.contains("group"));

  calls.clear();
  // With three levels passed, the reload ends at the home screen on level 4 rather than in the
  // first level, which is why hook 9 is absent from the second list.
  data::DB::User().SetMaxPassedLevel(3);
  SceneMgr::AddTopNode("Prefabs/UI/MsgBoxDialog");
  data::PlayerManager::Instance().ReloadGame();
  // Checked before another frame runs: the reload must hide both layers at once.
  EXPECT_FALSE(Shows(LayerEnum::Main) || Shows(LayerEnum::Popup));
  game.FinishLoading();
  EXPECT_EQ(calls, "0 log login 1 2 3 4 5 track 6 7 8 ");
  EXPECT_EQ(TextAt("LevelButton"), "Level 4");
  EXPECT_FALSE(Shows(LayerEnum::Load));
}

// The wall clock follows the frames here; a slowed game clock does not stretch the wait.
TEST(Startup, ASilentSignInAndASilentStoreCostTwoSecondsOfTheWallClockEach) {
  HeadlessEngine game;
  auto& login = Provide<LoginPort>(std::make_unique<SilentLogin>());
  auto& store = Provide<StorePort>(std::make_unique<SilentStore>());
  game->SetTimeScale(0.25);
  // Runs a step to its end and collects its progress reports, with half a second of frame time
  // after each. The loop tests whether a report exists, not its number, so a report of 0 does not
  // end it. The action runs once, after the first report.
  const auto reports = [&game](LoadingStep step, const std::function<void()>& afterFirst) {
    std::vector<float> values;
    while (const auto value = step.Advance()) {
      values.push_back(*value);
      if (values.size() == 1) afterFirst();
      game.Frames(1, 0.5);
    }
    return values;
  };
  // Half-second frames against a two-second limit give 0.5 / 2 = 0.25 more per report. On the game
  // clock, slowed to a quarter, each frame would add only 0.125 s.
  const std::vector<float> timedOut{0, 0.25f, 0.5f, 0.75f, 1}, answered{0, 1};

  EXPECT_EQ(reports(ApplicationLoader::LoginDataCenter(), [] {}), timedOut);
  login.answer();  // late, and harmless
  EXPECT_EQ(reports(ApplicationLoader::LoginDataCenter(), [&] { login.answer(); }), answered);
  // A player already signed in gets a single report of 1, with no waiting report of 0 before it.
  data::DataManager::I().bLogined = true;
  EXPECT_EQ(reports(ApplicationLoader::LoginDataCenter(), [] {}), std::vector<float>{1});

  EXPECT_EQ(reports(ApplicationLoader::InitIAP(), [] {}), timedOut);
  store.answer(true);
  // A successful answer still triggers the purchase query after the step has timed out; the failed
  // answer below leaves the count at 1.
  EXPECT_EQ(store.queries, 1);
  EXPECT_EQ(reports(ApplicationLoader::InitIAP(), [&] { store.answer(false); }), answered);
  EXPECT_EQ(store.queries, 1);
}

TEST(Startup, OnlyItsOwnUpdateMessagesReadTheConstantsAgain) {
  RunningGame game({.passedLevel = 1});
  for (const std::string file : {"Json/other", "Json/cf_const", "Json2/cf_const"}) {
    // Zeroed before every message, so a positive value can only come from a fresh read.
    data::cf_const::Instance().maxEnergyRecover = 0;
    foundation::DispatcherMgr::Emit("UpdateVersionData", file);
    EXPECT_EQ(data::cf_const::Instance().maxEnergyRecover > 0, file != "Json/other");
  }
}

TEST(Startup, ConversionDataLabelsThePlayerAndAFirstCampaignAsksForAReload) {
  using data::UserLabelGetters;
  using Value = data::AnalyticsPort::Value;
  HeadlessEngine game;
  auto& analytics = Provide<data::AnalyticsPort>(std::make_unique<RecordingAnalytics>());
  auto& config = data::ConfigManager::Instance();
  // Empty text, JSON that is not an object and malformed JSON must all leave the player's
  // properties untouched.
  for (const char* text : {"", "[1]", "{broken"}) OnConversionDataSuccess(text);
  EXPECT_TRUE(analytics.user.empty());

  OnConversionDataSuccess("{}");
  EXPECT_TRUE(UserLabelGetters::Organic());
  EXPECT_FALSE(config.NeedReloadConfig() || analytics.user.contains("Source"));

  OnConversionDataSuccess(R"({"media_source": "ads", "campaign": "spring", "is_first_launch": true})");
  EXPECT_FALSE(UserLabelGetters::Organic());
  EXPECT_TRUE(config.NeedReloadConfig());
  EXPECT_EQ(analytics.user["Source"], Value("ads"));

  // Cleared so that a request left from the first campaign cannot be mistaken for a new one.
  config.SetNeedReloadConfig(false);
  // A numeric source must not break the handling. This second campaign, sent without the
  // first-launch flag, asks for no reload and leaves the label at "spring".
  OnConversionDataSuccess(R"({"media_source": 5, "campaign": "autumn"})");
  EXPECT_FALSE(config.NeedReloadConfig() || UserLabelGetters::Organic());
  EXPECT_EQ(analytics.user["Label_campaign"], Value("spring"));
}

}  // namespace
