/*
 * Drives platform sign-in from start to end: a scripted game activity gives the platform's answer,
 * a local service exchanges it for a token and holds the saves, and the stored account shows the
 * outcome. Most tests start a RunningGame as a guest, call SignIn and then compare account,
 * progress, dialogs and tracked events. The service belongs to the fixture, so a test can run
 * several games in turn against the same accounts. Failures, duplicate replies, sign-out and the
 * choice between two saves are covered, as are the dialogs that start a sign-in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/db.h"
#include "data/records/account.h"
#include "data/records/user.h"
#include "data/sync/guest_login_state.h"
#include "engine/engine.h"
#include "engine/native/native_bridge.h"
#include "engine/settings.h"
#include "foundation/events/dispatcher_mgr.h"
#include "online/login/data_center_login_mgr.h"
#include "online/login/login_dialogs.h"
#include "online/login/own_server_login.h"
#include "platform/desktop/analytics_stand_ins.h"
#include "platform/desktop/device_stand_ins.h"
#include "support/game_service.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/scripted_server.h"
#include "support/ui_layers.h"
#include "support/web_wait.h"

namespace online {
namespace {

using data::DB;
using platform::desktop::GameActivityStandIn;
using platform::desktop::StandIn;
using testing_support::GameOptions;
using testing_support::GameService;
using testing_support::RunningGame;

GameActivityStandIn& Activity() { return engine::Service<GameActivityStandIn>(); }

int Finishes(const std::string& platform) {
  int count = 0;
  for (const auto& call : engine::Service<platform::desktop::ThinkingAnalyticsStandIn>().CallsOf("track"))
    if (call.name == "LogIn_Finish" && call.properties["LogInType"] == platform) ++count;
  return count;
}

// Like Finishes, but the event is free and the filter is the place the sign-in was opened from.
int Tracked(const std::string& event, const std::string& openWay) {
  int count = 0;
  for (const auto& call : engine::Service<platform::desktop::ThinkingAnalyticsStandIn>().CallsOf("track"))
    if (call.name == event && call.properties["OpenWay"] == openWay) ++count;
  return count;
}

std::string Dialog() { return testing_support::ContentOn(shell::LayerEnum::Popup); }

class PlatformSignIn : public testing::Test {
 protected:
  // The settings are applied in the prepare step, so the game starts with the service's address. A
  // test passes a directory when a run must keep its data apart from another's.
  GameOptions Online(int passedLevel, std::filesystem::path dataDir = {}) {
    return {.passedLevel = passedLevel, .prepare = [this] { service.ApplySettings(); }, .dataDir = dataDir};
  }
  // Signs in through the game activity, which answers with `replies`, and runs until the sign-in settled.
  void SignIn(RunningGame& game, PlatformType platform, std::vector<StandIn::Reply> replies, double seconds = 2) {
    // Scripted before LoginPlatform, because that call is what makes the activity answer.
    Activity().Script("LoginCall", std::move(replies));
    DataCenterLoginMgr::I().LoginPlatform(platform);
    game.Seconds(seconds);
    // A reply can start the next request (exchange, then the save): settle each of them.
    for (int round = 0; round < 4; ++round) {
      // The network is settled first so that the frames after it can handle the answer and send
      // the next request. Four rounds add 2 seconds of game time to `seconds`.
      testing_support::SettleWeb();
      game.Seconds(0.5);
    }
  }

  // Outlives the games, which are locals of the tests, so an account made in one game is still
  // there in the next.
  GameService service;
};

TEST_F(PlatformSignIn, ANewAccountTakesTheDevicesProgress) {
  RunningGame game(Online(4));
  const std::string guestUser = DB::Account().Userid();
  // The account is new to the service, so there is no save to compare with: the user id changes
  // while level 4 stays.
  SignIn(game, PlatformType::Facebook, {{.text = GameActivityStandIn::SuccessReply("facebook", "ana")}});
  EXPECT_EQ(DB::Account().LoginPlatform(), "facebook");
  EXPECT_NE(DB::Account().Userid(), guestUser);
  EXPECT_EQ(data::DataManager::I().sToken, DB::Account().Token());
  EXPECT_EQ(DB::User().MaxPassedLevel(), 4);
  EXPECT_EQ(Finishes("facebook"), 1);
  EXPECT_TRUE(OwnServerLogin::Instance().PlatformSignedIn());
  EXPECT_EQ(OwnServerLogin::Instance().CType(), PlatformType::None);
  // The upload of the save follows the sign-in, so it gets more frames and another wait before the
  // service's copy is read.
  game.Seconds(1);
  testing_support::SettleWeb();
  EXPECT_EQ(service.Data("GET", DB::Account().Token())["data"]["User"]["maxPassedLevel"], 4);

  // A second platform sign-in is ignored until the player signs out.
  Activity().ClearCalls();
  DataCenterLoginMgr::I().LoginPlatform(PlatformType::Google);
  EXPECT_TRUE(Activity().CallsOf("GoogleLogin").empty());
}

TEST_F(PlatformSignIn, FailuresLeaveTheGuestAsItWas) {
  struct Case {
    const char* name;
    std::vector<StandIn::Reply> replies;
    double seconds;
    // Only the last case sets another secret: there the platform succeeds and the exchange with
    // the service fails.
    const char* clientSecret = testing_support::GameService::kClientSecret;
  };
  // A reply is split at "|". "short success" ends after the platform, and "empty token" has
  // nothing between its third and fourth bar. A reply without text stands for no answer at all, so
  // that case runs 2 seconds past the time limit.
  const std::vector<Case> cases = {
      {"plug-in failure", {{.text = "login|fail|facebook"}}, 2},
      {"cancel", {{.text = "login|fail|facebook"}}, 2},
      {"short success", {{.text = "login|succ|facebook"}}, 2},
      {"empty token", {{.text = "login|succ|facebook||Ana"}}, 2},
      {"no answer", {{.text = std::nullopt}}, OwnServerLogin::kPlatformAnswerSeconds + 2},
      {"code other than 1", {{.text = GameActivityStandIn::SuccessReply("facebook", "ana")}}, 2, "wrong-secret"},
  };
  // One game serves all the cases, so state left behind by one failure would show up in the next.
  RunningGame game(Online(2));
  const std::string guestToken = DB::Account().Token();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Service<engine::Settings>().Set("ClientSecret", c.clientSecret);
    SignIn(game, PlatformType::Facebook, c.replies, c.seconds);
    // Put back at once: the next case and the Google sign-in at the end need an exchange that
    // works.
    engine::Service<engine::Settings>().Set("ClientSecret", testing_support::GameService::kClientSecret);
    EXPECT_EQ(DB::Account().LoginPlatform(), "guest");
    EXPECT_EQ(DB::Account().Token(), guestToken);
    EXPECT_FALSE(OwnServerLogin::Instance().PlatformSignedIn());
    EXPECT_EQ(OwnServerLogin::Instance().CType(), PlatformType::None);
    EXPECT_EQ(Dialog(), "MsgBoxDialog");
    // Closes this case's message, so that the next case can find a MsgBoxDialog only if it opened
    // its own.
    shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
    game.Seconds(1);
  }
  // After failures a sign-in starts normally.
  SignIn(game, PlatformType::Google, {{.text = GameActivityStandIn::SuccessReply("google", "ben")}});
  EXPECT_EQ(DB::Account().LoginPlatform(), "google");
}

TEST_F(PlatformSignIn, AFailedSaveFetchSignsOutWithTheSignInMessage) {
  testing_support::ScriptedServer proxy{service.Url()};
  RunningGame game({.passedLevel = 2, .prepare = [&] {
                      service.ApplySettings();
                      // Set after ApplySettings so that the proxy's address is the one that stays.
                      engine::Service<engine::Settings>().Set("ServiceUrl", proxy.Url());
                    }});
  // The exchange is the service's own answer; the save fetch that follows fails.
  proxy.ReplyOnce(service.RequestToken({{"provider", "facebook"}, {"external_token", "facebook-zoe"}}).dump(), 200,
                  "/connect/token");
  proxy.ReplyOnce("busy", 503, "/data", "GET");
  SignIn(game, PlatformType::Facebook, {{.text = GameActivityStandIn::SuccessReply("facebook", "zoe")}});
  // Empty and not "guest": the exchange had already replaced the guest, so the failure leaves no
  // account signed in.
  EXPECT_EQ(DB::Account().LoginPlatform(), "");
  EXPECT_EQ(DB::Account().Token(), "");
  EXPECT_EQ(Dialog(), "MsgBoxDialog");
  EXPECT_EQ(Finishes("facebook"), 0);
  EXPECT_FALSE(OwnServerLogin::Instance().PlatformSignedIn());
  EXPECT_EQ(OwnServerLogin::Instance().CType(), PlatformType::None);
  EXPECT_TRUE(data::DataManager::I().NeedsGuestSignIn());  // the next screen that needs the service signs in anew
}

TEST_F(PlatformSignIn, APlatformSignInAbortsAPendingGuestSaveFetchQuietly) {
  RunningGame game(Online(2));
  // The game has started as a guest, so the count may not be zero; the test compares with this
  // value.
  const int guestFinishes = Finishes("guest");
  std::vector<data::GuestLoginState> guest;
  foundation::DispatcherMgr::On("Guest_Login", this, [&guest](data::GuestLoginState s) { guest.push_back(s); });
  const auto player = service.SignInGuest(engine::Engine::Current().GetDevice().UniqueId());
  // A frozen service leaves the guest's save fetch without an answer. LoginFinish below starts
  // that fetch, and the Facebook sign-in begins while it is pending.
  service.SetFrozen(true);
  data::Authentication::Data auth;
  auth.token = player.token;
  auth.user.UserId = player.userId;
  DataCenterLoginMgr::I().LoginFinish(PlatformType::Guest, 1, auth);
  Activity().Script("LoginCall", {{.text = GameActivityStandIn::SuccessReply("facebook", "ana")}});
  DataCenterLoginMgr::I().LoginPlatform(PlatformType::Facebook);
  game.Seconds(1);
  // From here on the held requests can be answered; a late answer to the guest's fetch must not
  // disturb the Facebook account.
  service.SetFrozen(false);
  game.Seconds(1);
  testing_support::SettleWeb();
  game.Seconds(0.5);
  // The listener refers to the local vector, so it has to go before the test ends.
  foundation::DispatcherMgr::OffOwner("Guest_Login", this);
  EXPECT_EQ(DB::Account().LoginPlatform(), "facebook");
  EXPECT_EQ(Finishes("facebook"), 1);
  EXPECT_EQ(Finishes("guest"), guestFinishes);
  // Aborted quietly means no Fail state, no further guest finish and no message box.
  EXPECT_EQ(std::ranges::count(guest, data::GuestLoginState::Fail), 0);
  EXPECT_NE(Dialog(), "MsgBoxDialog");
}

TEST_F(PlatformSignIn, DuplicateAndUnsolicitedRepliesAreDropped) {
  // Created before the game so that the guest's request at the start is counted too.
  testing_support::LogCapture log;
  RunningGame game(Online(2));
  // Delivers a valid success reply though no sign-in was started. The account must stay a guest.
  engine::native::NativeBridge::Instance().SendMessage(OwnServerLogin::kReceiverObject, "LoginCall",
                                                       GameActivityStandIn::SuccessReply("facebook", "eva"));
  game.Seconds(1);
  EXPECT_EQ(DB::Account().LoginPlatform(), "guest");
  SignIn(game, PlatformType::Facebook,
         {{.text = GameActivityStandIn::SuccessReply("facebook", "eva"), .delay = 0, .times = 2}});
  EXPECT_EQ(DB::Account().LoginPlatform(), "facebook");
  EXPECT_EQ(Finishes("facebook"), 1);
  EXPECT_EQ(log.Count("Authentication HTTP Request"), 2);  // the guest's, then one exchange
}

TEST_F(PlatformSignIn, SignOutEndsThePlatformsSignInAndTheGuestReturns) {
  RunningGame game(Online(3));
  const std::string guestUser = DB::Account().Userid();
  SignIn(game, PlatformType::Google, {{.text = GameActivityStandIn::SuccessReply("google", "ana")}});
  ASSERT_EQ(DB::Account().LoginPlatform(), "google");
  Activity().ClearCalls();
  // Two steps: Logout tells the platform, which the recorded GoogleLogout shows, and SignOut then
  // ends the account in the game, after which the guest signs in again.
  DataCenterLoginMgr::I().Logout();
  EXPECT_EQ(Activity().CallsOf("GoogleLogout").size(), 1u);
  DataCenterLoginMgr::I().SignOut(true);
  // Frames are not paced: each waits for the service's answers, so a busy machine cannot outrun them.
  game.RunUntil(
      [] {
        testing_support::SettleWeb();
        return DB::Account().LoginPlatform() == "guest" && !DB::Account().Userid().empty();
      },
      20);
  // The same guest as before the platform sign-in, not a new one.
  EXPECT_EQ(DB::Account().Userid(), guestUser);
  // The id returns before the save does, so the progress gets a wait of its own.
  game.RunUntil(
      [] {
        testing_support::SettleWeb();
        return DB::User().MaxPassedLevel() == 3;  // the guest's progress comes back
      },
      10);
  EXPECT_FALSE(OwnServerLogin::Instance().PlatformSignedIn());
}

TEST_F(PlatformSignIn, ARefusedPlatformTokenSignsOutWithOneMessage) {
  RunningGame game(Online(2));
  SignIn(game, PlatformType::Facebook, {{.text = GameActivityStandIn::SuccessReply("facebook", "ana")}});
  ASSERT_EQ(DB::Account().LoginPlatform(), "facebook");
  // Deletes the account at the service, so the token the game still holds is refused at the next
  // fetch.
  ASSERT_EQ(service.Data("DELETE", DB::Account().Token())["code"], 1);
  Activity().ClearCalls();
  data::DataManager::I().HttpGet(nullptr);
  testing_support::SettleWeb();
  game.Seconds(0.5);
  EXPECT_EQ(DB::Account().LoginPlatform(), "");
  EXPECT_EQ(DB::Account().Token(), "");
  EXPECT_EQ(Activity().CallsOf("FacebookLogout").size(), 1u);
  EXPECT_EQ(Dialog(), "MsgBoxDialog");
  EXPECT_FALSE(OwnServerLogin::Instance().PlatformSignedIn());
}

TEST_F(PlatformSignIn, ProgressOnBothSidesAsksThePlayer) {
  // Separate directories stand for separate devices that sign in to the same account.
  const testing_support::TempDir first, second;
  {
    // The first device brings the account to level 5. The block ends its game before the next one
    // starts.
    RunningGame game(Online(5, first.Path()));
    SignIn(game, PlatformType::Facebook, {{.text = GameActivityStandIn::SuccessReply("facebook", "ana")}});
    game.Seconds(1);
    testing_support::SettleWeb();
    ASSERT_EQ(service.Data("GET", DB::Account().Token())["data"]["User"]["maxPassedLevel"], 5);
  }
  for (const bool takeServer : {true, false}) {
    SCOPED_TRACE(takeServer);
    // This device has passed 2 levels and the account 5. Both sides hold progress, so the game
    // cannot choose by itself and the comparison opens.
    RunningGame game(Online(2, takeServer ? second.Path() : std::filesystem::path()));
    SignIn(game, PlatformType::Facebook, {{.text = GameActivityStandIn::SuccessReply("facebook", "ana")}});
    ASSERT_EQ(Dialog(), "LoginComparisonDialog");
    auto* dialog = shell::LayerManager::Instance()
                       .GetLayerController(shell::LayerEnum::Popup)
                       ->CurrentContent()
                       ->Object()
                       .GetComponent<InitUserInfoComparisonSet>();
    ASSERT_TRUE(dialog);
    // No side is chosen yet, so there is nothing to confirm.
    EXPECT_FALSE(dialog->btnSure->Interactable());
    dialog->ClickBtnSel(dialog->tfOnline->GetComponent<shell::MButton>());
    // In the second run both sides are clicked in turn: the later choice replaces the earlier one,
    // and the result is 2 and not 5.
    if (!takeServer) dialog->ClickBtnSel(dialog->tfLocal->GetComponent<shell::MButton>());
    dialog->ClickBtnSure();
    // A second click on the confirm button must do no harm: the level checked below is still that
    // of the chosen side.
    dialog->ClickBtnSure();
    game.Seconds(1);
    EXPECT_EQ(DB::User().MaxPassedLevel(), takeServer ? 5 : 2);
  }
}

TEST_F(PlatformSignIn, ADeviceWithoutProgressTakesTheAccountsWithoutAsking) {
  const testing_support::TempDir first;
  {
    RunningGame game(Online(6, first.Path()));
    SignIn(game, PlatformType::Google, {{.text = GameActivityStandIn::SuccessReply("google", "eva")}});
    game.Seconds(1);
    testing_support::SettleWeb();
    ASSERT_EQ(service.Data("GET", DB::Account().Token())["data"]["User"]["maxPassedLevel"], 6);
  }
  RunningGame game(Online(0));
  // The case rests on a device without progress. With nothing to lose on it, the account's level 6
  // is taken and no comparison opens.
  ASSERT_EQ(DB::User().MaxPassedLevel(), 0);
  SignIn(game, PlatformType::Google, {{.text = GameActivityStandIn::SuccessReply("google", "eva")}});
  EXPECT_NE(Dialog(), "LoginComparisonDialog");
  EXPECT_EQ(DB::User().MaxPassedLevel(), 6);
  EXPECT_EQ(DB::Account().LoginPlatform(), "google");
  EXPECT_EQ(data::DataManager::I().sToken, DB::Account().Token());
  EXPECT_EQ(Finishes("google"), 1);
  EXPECT_EQ(OwnServerLogin::Instance().CType(), PlatformType::None);
}

TEST_F(PlatformSignIn, TheSignInDialogsButtonsSignIn) {
  RunningGame game(Online(2));
  auto* dialog = shell::SceneMgr::AddTopNode<LoginDialog>(LoginDialog::kPath);
  ASSERT_TRUE(dialog);
  // Gives the dialog time to open before a pointer click is aimed at its button.
  game.Seconds(1);
  EXPECT_FALSE(dialog->btnApple->Object().ActiveSelf());
  Activity().Script("LoginCall", {{.text = GameActivityStandIn::SuccessReply("facebook", "ana")}});
  ASSERT_TRUE(testing_support::Click(&dialog->btnFaceBook->Object()));
  // Tracked at the click, before the platform has answered.
  EXPECT_EQ(Tracked("LogIn_Choose", "Settings"), 1);
  game.Seconds(2);
  testing_support::SettleWeb();
  game.Seconds(0.5);
  EXPECT_EQ(DB::Account().LoginPlatform(), "facebook");
}

TEST_F(PlatformSignIn, TheAccountDetailsShowOnOpeningAndFollowTheSignIn) {
  RunningGame game(Online(4));
  auto* details = shell::SceneMgr::AddTopNode<InitUserDetailInfoSet>(InitUserDetailInfoSet::kPath);
  ASSERT_TRUE(details);
  game.Seconds(1);
  EXPECT_EQ(details->textName->GetText(), DB::Account().GetName());
  EXPECT_TRUE(details->btnSignIn->Object().ActiveSelf());
  EXPECT_FALSE(details->btnSignOut->Object().ActiveSelf());
  // The details stay open during the sign-in and are not built again, so the buttons and the id
  // below show that the open screen follows the change.
  SignIn(game, PlatformType::Google, {{.text = GameActivityStandIn::SuccessReply("google", "ana")}});
  EXPECT_FALSE(details->btnSignIn->Object().ActiveSelf());
  EXPECT_TRUE(details->btnSignOut->Object().ActiveSelf());
  EXPECT_EQ(details->textUid->GetText(), "ID:" + DB::Account().Userid());
}

TEST_F(PlatformSignIn, TheSignInBoxCountsItsOpeningsAndRemembersTheToggle) {
  RunningGame game(Online(2));
  // The stored flag says whether the box may pop up, while the toggle says the opposite: false in
  // the account shows as a toggle that is on.
  DB::Account().SetIsPopLoginBox(false);
  auto* box = shell::SceneMgr::AddTopNode<LoginBox>(LoginBox::kPath);
  ASSERT_TRUE(box);
  game.Seconds(1);
  // Opening the box counts by itself, without a button being pressed; the second opening below
  // brings the count to 2.
  EXPECT_EQ(DB::Account().PopLoginTimes(), 1);
  EXPECT_EQ(Tracked("LogIn_Click", "PurchaseGuild"), 1);
  EXPECT_FALSE(box->_apple->Object().ActiveSelf());
  EXPECT_TRUE(box->_openAgain->IsOn());  // "don't show again" was chosen before
  box->_openAgain->SetIsOn(false);
  EXPECT_TRUE(DB::Account().IsPopLoginBox());
  box->_openAgain->SetIsOn(true);
  EXPECT_FALSE(DB::Account().IsPopLoginBox());

  int closed = 0;
  foundation::DispatcherMgr::On("Popup_Closed", this, [&closed] { ++closed; });
  box->ClickClose(box->closeBtn.Get());
  game.Seconds(1);
  // The listener writes to the local counter and must be removed before that goes out of scope.
  foundation::DispatcherMgr::OffOwner("Popup_Closed", this);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Dialog(), "");

  // A platform button closes the box at once and signs in.
  box = shell::SceneMgr::AddTopNode<LoginBox>(LoginBox::kPath);
  game.Seconds(1);
  EXPECT_EQ(DB::Account().PopLoginTimes(), 2);
  Activity().Script("LoginCall", {{.text = GameActivityStandIn::SuccessReply("google", "ana")}});
  ASSERT_TRUE(testing_support::Click(&box->_google->Object()));
  // One frame is enough for the box to go, so it does not wait for the outcome of the sign-in,
  // which gets its time further down.
  game.Frames(1);
  EXPECT_NE(Dialog(), "LoginBox");
  EXPECT_EQ(Tracked("LogIn_Choose", "PurchaseGuild"), 1);
  game.Seconds(2);
  testing_support::SettleWeb();
  game.Seconds(0.5);
  EXPECT_EQ(DB::Account().LoginPlatform(), "google");
}

}  // namespace
}  // namespace online
