/*
 * Drives the server clock of TimeManager through a game whose time is stepped by hand, with a
 * scripted proxy standing between it and a local time service. Each step of Advance moves the game
 * and then lets pending web work settle, so request and message counts can be read straight after
 * it. The proxy records requests and can replace a single reply, while the two counters gather the
 * success and failure messages sent through DispatcherMgr.
 */
#include <gtest/gtest.h>

#include "engine/settings.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/ports/account_port.h"
#include "foundation/time/time_manager.h"
#include "support/game_service.h"
#include "support/log_capture.h"
#include "support/scripted_server.h"
#include "support/web_wait.h"

namespace foundation {
namespace {

using namespace testing_support;

class ServerClockTest : public testing::Test {
 protected:
  ServerClockTest() {
    service.ApplySettings();
    // Set after ApplySettings so that the proxy's address is the one in force and requests pass
    // through it.
    engine::Service<engine::Settings>().Set("ServiceUrl", proxy.Url("/"));
    DispatcherMgr::On("ServerTimeSynced", this, [this] { ++syncedMessages; });
    DispatcherMgr::On(ServerClock::kFailedMessage, this, [this] { ++failedMessages; });
  }
  void Advance(double seconds) {
    game->Step(seconds);
    SettleWeb();
  }

  GameService service;
  // Takes the address of the service, so it must stay declared after it.
  ScriptedServer proxy{service.Url()};
  HeadlessEngine game;
  TimeManager& time = TimeManager::Instance();
  int syncedMessages = 0;
  int failedMessages = 0;
};

TEST_F(ServerClockTest, SyncsOnceThenFollowsRealTime) {
  struct SignedIn : AccountPort {
    std::string Token() const override { return "abc"; }
  };
  engine::Provide<AccountPort>(std::make_unique<SignedIn>());
  // The device clock stands at zero, so a time near the real one can only have come from the
  // reply.
  game->SetDeviceClock(std::make_shared<engine::ManualDeviceClock>(0));
  const auto before = static_cast<double>(engine::SystemDeviceClock().UtcSeconds());
  time.GetServerTime();
  time.GetServerTime();
  Advance(5);
  ASSERT_TRUE(time.IsServerTimeSynced());
  const double synced = time.ServerTimeUTC();
  EXPECT_GE(synced, before);
  EXPECT_LE(synced, static_cast<double>(engine::SystemDeviceClock().UtcSeconds()));

  // With game time frozen, a 60 second step must still move the server clock by 60.
  game->SetTimeScale(0);
  Advance(60);
  EXPECT_DOUBLE_EQ(time.ServerTimeUTC(), synced + 60);
  EXPECT_EQ(syncedMessages, 1);
  auto requests = proxy.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, "/common/time?format=yyyyMMddHHmmss");
  EXPECT_EQ(requests[0].headers["Authorization"], "Bearer abc");

  proxy.ReplyOnce(R"({"code": 1, "data": "20240229235959"})");
  time.GetServerTime();
  SettleWeb();
  // The reply is read as UTC: 23:59:59 on 29 February 2024 is one second before 1709251200, the
  // start of March.
  EXPECT_DOUBLE_EQ(time.ServerTimeUTC(), 1709251199);
  EXPECT_EQ(syncedMessages, 2);
}

TEST_F(ServerClockTest, BacksOffWhileTheServiceIsDownAndRecovers) {
  service.Stop();
  Advance(0);
  // The wait doubles up to 32 seconds and is then held at 60. Stopping a quarter second short
  // shows that no retry comes early.
  for (const double delay : {1, 2, 4, 8, 16, 32, 60, 60}) {
    const std::size_t sent = proxy.Requests().size();
    Advance(delay - 0.25);
    EXPECT_EQ(proxy.Requests().size(), sent) << delay;
    Advance(0.25);
    EXPECT_EQ(proxy.Requests().size(), sent + 1) << delay;
  }
  EXPECT_FALSE(time.IsServerTimeSynced());
  EXPECT_EQ(failedMessages, 1) << "the first failure ends the wait, once";
  service.Start();
  Advance(60);
  EXPECT_TRUE(time.IsServerTimeSynced());
  EXPECT_EQ(syncedMessages, 1);
}

TEST_F(ServerClockTest, ABadReplyLeavesItUnsynced) {
  // In turn: a refusing code, null data, month 13, text that is no date, and a body that is not
  // JSON.
  for (const char* body : {R"({"code": 0, "data": "20240101000000"})", R"({"code": 1, "data": null})",
                           R"({"code": 1, "data": "20241301000000"})", R"({"code": 1, "data": "noon"})", "<html>"}) {
    proxy.ReplyOnce(body);
    Advance(60);
    EXPECT_FALSE(time.IsServerTimeSynced()) << body;
  }
  EXPECT_EQ(proxy.Requests().size(), 5u);
  EXPECT_EQ(syncedMessages, 0);
}

TEST_F(ServerClockTest, AsksNothingWithoutAServiceAddress) {
  engine::Service<engine::Settings>().Set("ServiceUrl", "");
  const LogCapture log;
  time.GetServerTime();
  Advance(10);
  EXPECT_FALSE(log.Contains("HTTP Request"));
}

}  // namespace
}  // namespace foundation
