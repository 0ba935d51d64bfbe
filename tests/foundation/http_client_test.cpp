/*
 * Drives the HTTP layer against a local game service and checks what callers get back. The fixture
 * offers two ways in: Get sends through an OwnHttpMgr and Collect turns the response into an
 * envelope in replies, while Build makes a RequestsMgr request whose outcome lands in results. A
 * test sends, then calls SettleWeb or advances frames, and only then reads those vectors or the
 * captured log. The last test does without the service and feeds hand-made responses to the
 * envelope parser.
 */
#include <gtest/gtest.h>

#include "engine/files.h"
#include "foundation/http/http_manager_base.h"
#include "foundation/http/http_mgr.h"
#include "foundation/http/own_http_mgr.h"
#include "foundation/http/requests_mgr.h"
#include "support/game_service.h"
#include "support/log_capture.h"
#include "support/web_wait.h"

namespace foundation {
namespace {

using engine::HttpMethod;
using engine::WebResponse;
using namespace testing_support;

constexpr const char* kCheckNetwork = "Please check the network！";

class HttpClientTest : public testing::Test {
 protected:
  // Requests for /patch/ok are answered from this file, so a reply with code 1 means that the
  // whole round trip worked.
  HttpClientTest() { engine::files::Write(service.PatchDir() / "ok", R"({"code": 1})"); }

  // The callback captures this, so it has to run while the fixture is alive; the tests settle the
  // web before they end.
  OwnHttpMgr::Callback Collect() {
    return [this](const WebResponse* resp) { replies.push_back(HttpManagerBase::Instance().SendInfo("", resp)); };
  }
  void Get(const std::string& path, const std::string& key, OwnHttpMgr& manager = OwnHttpMgr::I()) {
    manager.SendGet(service.Url(path), {}, Collect(), key);
  }
  // Returns the request unsent, so that a test can still add parameters, a key or a time-out
  // before it calls Send.
  std::shared_ptr<OwnSingleHttp> Build(HttpMethod method, const std::string& path) {
    return RequestsMgr::I().Creat(method, service.Url(path),
                                  [this](const ResultInfo& info) { results.push_back(info); });
  }

  GameService service;
  HeadlessEngine game;
  LogCapture log;
  std::vector<ServerDataRootBase> replies;
  std::vector<ResultInfo> results;
};

TEST_F(HttpClientTest, AKeyIsInFlightUntilItsCallbackHasReturned) {
  // This callback asks for its own key again while it is still running, and the Get below asks
  // while the request is under way. Both are dropped: replies stays empty and the path is logged
  // once.
  OwnHttpMgr::I().SendGet(
      service.Url("/patch/ok"), {}, [&](const WebResponse*) { Get("/patch/ok", "key"); }, "key");
  Get("/patch/ok", "key");
  SettleWeb();
  EXPECT_TRUE(replies.empty());
  EXPECT_EQ(log.Count("HTTP Request: /patch/ok"), 1);

  // The first callback has returned by now, which frees the key and lets the same request through.
  Get("/patch/ok", "key");
  SettleWeb();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].code, 1);
}

TEST_F(HttpClientTest, RequestsWithoutAKeyAreAllAnswered) {
  Get("/patch/ok", "");
  Get("/patch/ok", "");
  SettleWeb();
  EXPECT_EQ(replies.size(), 2u);
}

TEST_F(HttpClientTest, AThrowingCallbackFreesItsKey) {
  OwnHttpMgr::I().SendGet(
      service.Url("/patch/ok"), {}, [](const WebResponse*) { throw std::runtime_error("broken"); }, "key");
  SettleWeb();
  // A key left marked after the exception would block later requests that use it.
  EXPECT_FALSE(OwnHttpMgr::I().IsInFlight("key"));
}

TEST_F(HttpClientTest, EveryFailureBecomesCodeMinusOne) {
  engine::files::Write(service.PatchDir() / "page", "<html>");
  Get("/nowhere", "404");
  Get("/patch/page", "not JSON");
  SettleWeb();
  // The service stops only after the first two requests have settled, since they need a server
  // that answers: one with a 404, one with a body that is not JSON.
  service.Stop();
  Get("/patch/ok", "stopped");
  SettleWeb();

  ASSERT_EQ(replies.size(), 3u);
  for (const auto& reply : replies)
    EXPECT_EQ(std::pair(reply.code, reply.msg), std::pair(-1, std::string(kCheckNetwork)));
  // The two patterns do not overlap. The 404 line has "Server sent" in front of "Error:", so the
  // next count leaves it out.
  EXPECT_EQ(log.Count("HTTP Request: Server sent Error:404-Not Found-"), 1);
  EXPECT_EQ(log.Count("HTTP Request: Error:"), 1);
}

TEST_F(HttpClientTest, OneServicesTimeOutLeavesTheOthersAlone) {
  service.SetFrozen(true);
  // The time-out belongs to the "team" manager alone; the default manager's request waits on the
  // same frozen service without failing.
  OwnHttpMgr::For("team").SetTimeout(0.5);
  Get("/patch/ok", "clock");
  Get("/patch/ok", "team", OwnHttpMgr::For("team"));
  // Thawing before the first reply would let both requests succeed. Waiting for it makes
  // replies[0] the timed-out one and replies[1] the late success.
  StepUntil([&] { return !replies.empty(); });
  service.SetFrozen(false);
  SettleWeb();

  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0].code, -1);
  EXPECT_EQ(replies[1].code, 1);
  EXPECT_EQ(log.Count("Processing the request Timed Out!"), 1);
}

TEST_F(HttpClientTest, PostsAndDeletesWithoutLoggingSecrets) {
  const auto player = service.SignInGuest("device-id");
  const engine::HttpHeaders headers = {{"Authorization", "Bearer " + player.token}};
  // The dotted name addresses a nested field: "Account.email" is read back below as data, Account,
  // email.
  OwnHttpMgr::I().SendPost(service.Url("/data"), headers, R"({"Account.email": "a@b.c"})", Collect(), "post");
  SettleWeb();
  EXPECT_EQ(service.Data("GET", player.token)["data"]["Account"]["email"], "a@b.c");
  OwnHttpMgr::I().SendGet(service.Url("/data"), headers, Collect(), "get");
  SettleWeb();
  OwnHttpMgr::I().SendDelete(service.Url("/data"), headers, R"({"GuestDeviceid": "device-id"})", Collect(), "delete");
  SettleWeb();

  EXPECT_EQ(std::ranges::count(replies, 1, &ServerDataRootBase::code), 3);
  // The values that went out in the header, the address and the bodies must not show up in the
  // log.
  for (const std::string& secret : std::vector<std::string>{player.token, "127.0.0.1", "a@b.c", "device-id"})
    EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST_F(HttpClientTest, ABuiltRequestReportsItsKeyTagAndState) {
  Build(HttpMethod::Post, "/connect/token")
      ->AddParameter("client_id", "trovix3d", false)
      .AddParameter("client_secret", GameService::kClientSecret, true)
      .AddTag(7)
      .Send();
  SettleWeb();
  Build(HttpMethod::Get, "/nowhere")->AddKey("renamed").Send();
  SettleWeb();
  // The request is kept in a variable because it is needed again after Send. Aborting still
  // reports a result, with the state Aborted.
  const auto aborted = Build(HttpMethod::Get, "/patch/ok");
  aborted->Send();
  aborted->ForceAbort();
  SettleWeb();

  ASSERT_EQ(results.size(), 3u);
  // Without AddKey the first request built here has the key "1"; the second shows that AddKey
  // replaces the generated one.
  EXPECT_EQ(std::pair(results[0].Key, results[0].State), std::pair(std::string("1"), RequestState::Success));
  EXPECT_EQ(std::any_cast<int>(results[0].Tag), 7);
  EXPECT_NE(results[0].Response->text.find("grant_type"), std::string::npos) << "both form fields were accepted";
  EXPECT_EQ(std::pair(results[1].Key, results[1].State), std::pair(std::string("renamed"), RequestState::Fail));
  EXPECT_EQ(results[1].Response->statusCode, 404);
  EXPECT_EQ(results[2].State, RequestState::Aborted);
}

TEST_F(HttpClientTest, ACustomTimeOutFailsTheRequestOnce) {
  service.SetFrozen(true);
  Build(HttpMethod::Get, "/patch/ok")->AddCustomTimeout(50).Send();
  // With one second per frame, 49 frames stay below the limit of 50 and the next one reaches it.
  game.Frames(49, 1.0);
  EXPECT_TRUE(results.empty());
  game.Frames(1, 1.0);
  // The service may answer again from here on, yet results must still hold one entry: a late
  // answer is not reported after the time-out.
  service.SetFrozen(false);
  SettleWeb();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].State, RequestState::Fail);
  EXPECT_FALSE(results[0].Response);
}

TEST_F(HttpClientTest, AQuickRequestHandsOnOnlyASuccessfulResponse) {
  std::vector<bool> answered;
  for (const char* path : {"/patch/ok", "/nowhere"}) {
    // The pointer becomes a bool, so a null response is recorded as false. Settling inside the
    // loop keeps the answers in the order of the paths.
    HTTPMgr::Request(service.Url(path), [&](auto&, const WebResponse* resp) { answered.push_back(resp); })->Send();
    SettleWeb();
  }
  EXPECT_EQ(answered, (std::vector{true, false}));
}

TEST(ReplyEnvelope, ReadsDataOnlyFromAWellFormedReply) {
  const HeadlessEngine game;
  // A missing or non-integer code, a wrong element type or a body that is not an object turns the
  // whole reply into code -1 without data. 4294967297 is 2^32 + 1 and would become 1 if cut to 32
  // bits. The last body nests 50000 arrays, which a parser without a depth limit could answer with
  // a stack overflow.
  const struct {
    std::string body;
    int code;
    std::vector<std::string> data;
  } cases[] = {
      {R"({"code": 1, "msg": "ok", "data": ["a", "b"]})", 1, {"a", "b"}},
      {R"({"code": 0, "msg": null, "data": ["a"]})", 0, {"a"}},
      {R"({"code": 7, "data": null})", 7, {}},
      {R"({"code": 1, "data": ["a", 2]})", -1, {}},
      {R"({"code": "1", "data": ["a"]})", -1, {}},
      {R"({"code": 4294967297})", -1, {}},
      {R"({"data": []})", -1, {}},
      {"[1]", -1, {}},
      {"", -1, {}},
      {R"({"code": 1, "data": )" + std::string(50000, '[') + std::string(50000, ']') + "}", -1, {}},
  };
  for (const auto& [body, code, data] : cases) {
    // The trace is cut to 60 characters because the last body is over 100000 long.
    SCOPED_TRACE(body.substr(0, 60));
    const WebResponse response{200, "OK", body};
    const auto list = HttpManagerBase::Instance().SendListInfo<std::string>("", &response);
    EXPECT_EQ(list.code, code);
    EXPECT_EQ(list.data, data);
    // A single value has to agree with the list: it is present exactly in the cases that expect
    // elements.
    EXPECT_EQ(HttpManagerBase::Instance().SendInfo<std::vector<std::string>>("", &response).data.has_value(),
              !data.empty());
  }
}

}  // namespace
}  // namespace foundation
