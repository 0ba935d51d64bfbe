/*
 * Runs GuestLoginControl in a running game against a local game service and records the states it
 * reports through onLogin. The tests first bring the account into a state, signed in or with a
 * refused token, then call Login and settle the network before they compare the recorded states.
 * What the control reports is checked apart from what DataManager and the stored account hold
 * afterwards.
 */
#include "online/login/guest_login_control.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "data/data_manager.h"
#include "data/db.h"
#include "data/records/account.h"
#include "engine/engine.h"
#include "support/game_service.h"
#include "support/log_capture.h"
#include "support/running_game.h"
#include "support/web_wait.h"

namespace online {
namespace {

using data::DataManager;
using data::DB;
using data::GuestLoginState;
using State = GuestLoginState;

class GuestLoginControlTest : public testing::Test {
 protected:
  GuestLoginControlTest() {
    control = game->CreateObject("TeamTab")->AddComponent<GuestLoginControl>();
    control->onLogin = [this](GuestLoginState state) { heard.push_back(state); };
  }

  // The service refuses the guest's token from now on, as after its account was reset.
  void RefuseToken() {
    // Keeps the user but swaps in a token the service does not know. The fetch that follows is
    // refused, and that refusal is what makes NeedsGuestSignIn true.
    DataManager::I().Logined("expired", DB::Account().Userid());
    DataManager::I().HttpGet(nullptr);
    testing_support::SettleWeb();
    ASSERT_TRUE(DataManager::I().NeedsGuestSignIn());
  }
  // The frames between the two waits let the game act on the first answers; the second wait covers
  // requests started in those frames.
  void Settle() {
    testing_support::SettleWeb();
    game.Seconds(0.5);
    testing_support::SettleWeb();
  }

  testing_support::GameService service;
  // Declared after the service because its prepare step uses the service, and so also destroyed
  // before it.
  testing_support::RunningGame game{{.passedLevel = 3, .prepare = [this] { service.ApplySettings(); }}};
  GuestLoginControl* control = nullptr;
  std::vector<GuestLoginState> heard;
};

TEST_F(GuestLoginControlTest, ASignedInPlayerSucceedsAtOnceWithoutARequest) {
  testing_support::LogCapture log;
  control->Login();
  // Compared before Settle: Success has to arrive within the Login call. Settling afterwards gives
  // a stray request time to reach the log.
  EXPECT_EQ(heard, std::vector<State>{State::Success});
  Settle();
  EXPECT_EQ(log.Count("Authentication HTTP Request"), 0);
}

TEST_F(GuestLoginControlTest, ARefusedGuestTokenSignsInAnew) {
  const std::string user = DB::Account().Userid();
  RefuseToken();
  control->Login();
  Settle();
  EXPECT_EQ(heard, (std::vector<State>{State::Start, State::Success}));
  EXPECT_FALSE(DataManager::I().NeedsGuestSignIn());
  EXPECT_NE(DataManager::I().sToken, "expired");
  // A new token for the same user: signing in anew must not turn the player into another guest.
  EXPECT_EQ(DB::Account().Userid(), user);
  EXPECT_EQ(service.Data("GET", DataManager::I().sToken)["code"], 1);

  // Once signed in again, the next screen's request succeeds at once.
  heard.clear();
  control->Login();
  EXPECT_EQ(heard, std::vector<State>{State::Success});
}

TEST_F(GuestLoginControlTest, AnUnreachableServiceFailsTheGuestSignIn) {
  RefuseToken();
  service.Stop();
  control->Login();
  Settle();
  EXPECT_EQ(heard, (std::vector<State>{State::Start, State::Fail}));
  EXPECT_TRUE(DataManager::I().NeedsGuestSignIn());
}

TEST_F(GuestLoginControlTest, AClosedScreenHearsNothing) {
  RefuseToken();
  // Marks the screen as closed before Login, so that neither Start nor Success reaches onLogin.
  control->EventOperation(true);
  control->Login();
  Settle();
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(DataManager::I().NeedsGuestSignIn());  // the sign-in itself still ran
}

}  // namespace
}  // namespace online
