/*
 * Runs web requests against local servers and checks what is sent, when the callback comes and
 * what happens to a downloaded file. A request is made, set up and sent; the transfer runs in the
 * background, and its result is delivered while frames run, which SettleWeb and Frames bring
 * about. The fixture's callback adds each final state to outcomes, so a missing or repeated report
 * shows in that list. Tests that need a request to stay pending freeze the service first.
 */
#include "engine/web/web_request.h"

#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/web/url.h"
#include "support/game_service.h"
#include "support/scripted_server.h"
#include "support/web_wait.h"

namespace engine {
namespace {

using namespace testing_support;

class WebRequestTest : public testing::Test {
 protected:
  std::shared_ptr<WebRequest> Make(HttpMethod method, const std::string& url) {
    return WebRequest::Create(method, url, [this](WebRequest& done) { outcomes.push_back(done.State()); });
  }
  std::shared_ptr<WebRequest> Download(const std::string& path) {
    auto request = Make(HttpMethod::Get, service.Url(path));
    request->SetDownloadFile(target);
    request->Send();
    return request;
  }
  // Counts the target as well, so 1 means that no partial file was left in the folder.
  long FilesBesideTarget() const {
    return std::distance(std::filesystem::directory_iterator(target.parent_path()), {});
  }

  GameService service;
  HeadlessEngine game;
  // Built from the engine's folder, so game has to be declared first.
  std::filesystem::path target = game.dir.Path() / "downloads" / "bundle.bytes";
  std::vector<WebRequestState> outcomes;
};

TEST_F(WebRequestTest, SendsMethodHeadersAndBody) {
  ScriptedServer server;
  auto form = Make(HttpMethod::Post, server.Url("/form"));
  form->SetForm({{"z", "a b&c=é"}, {"a", ""}});
  auto raw = Make(HttpMethod::Delete, server.Url("/raw?x=1"));
  raw->SetHeader("debug", "on");
  raw->SetBody(R"({"a":1})");
  // Each request settles before the next is sent, so the server sees them in this order.
  for (const auto& request : {form, raw, Make(HttpMethod::Post, server.Url("/empty"))}) {
    request->Send();
    SettleWeb();
    EXPECT_TRUE(request->Succeeded());
  }

  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 3u);
  // The fields keep the order they were given in, 'z' before 'a', and an empty value keeps its
  // "=". The 'é' is escaped as its two UTF-8 bytes.
  EXPECT_EQ(seen[0].body, "z=a%20b%26c%3D%C3%A9&a=");
  EXPECT_EQ(seen[0].headers["Content-Type"], "application/x-www-form-urlencoded");
  EXPECT_EQ(seen[1].method + seen[1].target + seen[1].body, R"(DELETE/raw?x=1{"a":1})");
  EXPECT_EQ(seen[1].headers["debug"], "on");
  // No content type was set for the raw body; this is the default.
  EXPECT_EQ(seen[1].headers["Content-Type"], "application/json");
  EXPECT_EQ(seen[2].method + seen[2].body, "POST");
}

TEST_F(WebRequestTest, TransfersInTheBackgroundAndCallsBackDuringAFrame) {
  files::Write(service.PatchDir() / "version.txt", "7");
  // A default id belongs to no thread, so the comparison below also fails if the callback never
  // ran.
  std::thread::id callbackThread;
  auto request = WebRequest::Create(HttpMethod::Get, service.Url("/patch/version.txt"),
                                    [&](WebRequest&) { callbackThread = std::this_thread::get_id(); });
  request->Send();
  while (request->Progress() < 1) std::this_thread::yield();
  // The bytes have arrived, but no frame has run since Send, so the request can't be done yet.
  EXPECT_FALSE(request->IsDone());

  SettleWeb();
  EXPECT_EQ(callbackThread, std::this_thread::get_id());
  EXPECT_EQ(request->Response()->text, "7");
}

TEST_F(WebRequestTest, ATimedOutRequestIgnoresItsLateReply) {
  service.SetFrozen(true);
  auto request = Make(HttpMethod::Get, service.Url("/data"));
  request->SetTimeout(0.5);
  request->Send();
  SettleWeb();
  service.SetFrozen(false);
  service.SignInGuest("answered after the late reply");
  // Gives the late reply, released by the thaw, frames in which it could be delivered. It must
  // neither add a second outcome nor fill in the response.
  game.Frames(3);
  EXPECT_EQ(outcomes, std::vector{WebRequestState::TimedOut});
  EXPECT_EQ(request->Response(), nullptr);
}

TEST_F(WebRequestTest, AbortReportsOnceInALaterFrame) {
  service.SetFrozen(true);
  auto request = Make(HttpMethod::Get, service.Url("/data"));
  request->Send();
  request->Abort();
  EXPECT_TRUE(outcomes.empty());
  SettleWeb();
  // Aborting a request that has already finished adds no second report.
  request->Abort();
  game.Frames(3);
  EXPECT_EQ(outcomes, std::vector{WebRequestState::Aborted});
}

TEST_F(WebRequestTest, OnlyASuccessfulDownloadReplacesItsFile) {
  // The zero bytes show that the content is handled by length and not as a C string.
  const std::string bytes = std::string(300000, '\0').append("end");
  files::Write(service.PatchDir() / "ui" / "home.bytes", bytes);
  files::Write(target, "old");

  auto missing = Download("/patch/ui/none.bytes");
  SettleWeb();
  EXPECT_EQ(missing->Response()->statusCode, 404);
  auto aborted = Download("/patch/ui/home.bytes");
  while (aborted->Progress() < 1) std::this_thread::yield();
  // The whole body has been received, but the file is only replaced once the request completes in
  // a frame, so an abort here still keeps the old content.
  aborted->Abort();
  SettleWeb();
  EXPECT_EQ(files::Read(target), "old");
  EXPECT_EQ(FilesBesideTarget(), 1);

  // The path goes through a ".." and has to resolve to the same home.bytes.
  auto good = Download("/patch/vc.bytes/../ui/home.bytes");
  SettleWeb();
  EXPECT_TRUE(good->Succeeded());
  EXPECT_EQ(files::Read(target), bytes);
  EXPECT_EQ(FilesBesideTarget(), 1);
}

TEST_F(WebRequestTest, ADownloadMayBeAbortedAndStartedAgainAtOnce) {
  files::Write(service.PatchDir() / "a.bytes", "new");
  const auto aborted = Download("/patch/a.bytes");
  while (aborted->Progress() < 1) std::this_thread::yield();
  // No frame runs between the abort and the new request, so both are under way for the same
  // target. Cleaning up after the first must not remove or replace what the second has written.
  aborted->Abort();
  const auto again = Download("/patch/a.bytes");
  while (again->Progress() < 1) std::this_thread::yield();
  SettleWeb();
  EXPECT_TRUE(again->Succeeded());
  EXPECT_EQ(files::Read(target), "new");
  EXPECT_EQ(FilesBesideTarget(), 1);
}

TEST_F(WebRequestTest, NotModifiedIsASuccessButNoDownload) {
  ScriptedServer server;
  files::Write(target, "old");
  const auto plain = Make(HttpMethod::Get, server.Url("/a")), download = Make(HttpMethod::Get, server.Url("/a"));
  download->SetDownloadFile(target);
  for (const auto& request : {plain, download}) {
    // Both requests get the same reply, so it doesn't matter which of them reaches the server
    // first. A 304 has no body, so the download has nothing to put in its file and counts as
    // failed.
    server.ReplyOnce("", 304);
    request->Send();
  }
  SettleWeb();
  EXPECT_TRUE(plain->Succeeded());
  EXPECT_FALSE(download->Succeeded());
  EXPECT_EQ(files::Read(target), "old");
}

TEST_F(WebRequestTest, EndingTheEngineDropsRequestsSilently) {
  files::Write(target, "old");
  service.SetFrozen(true);
  Download("/patch/a.bytes");
  game.Frames(1);
  game.Restart();
  EXPECT_TRUE(outcomes.empty());
  EXPECT_EQ(FilesBesideTarget(), 1);
}

TEST_F(WebRequestTest, RefusesOtherSchemesAndHeaderInjection) {
  files::Write(target, "private");
  // Nothing here holds on to these two requests after Send, yet their callbacks must still arrive.
  Make(HttpMethod::Get, "file://" + target.string())->Send();
  Make(HttpMethod::Get, "")->Send();
  auto injected = Make(HttpMethod::Get, service.Url("/data"));
  // The line break would end this header and start another one named debug.
  injected->SetHeader("Authorization", "Bearer x\r\ndebug: 1");
  injected->Send();
  SettleWeb();
  EXPECT_EQ(outcomes, std::vector(3, WebRequestState::Error));
}

TEST(Url, OnlyHttpsOrLoopbackIsSecure) {
  for (const char* address : {"https://example.com/a", "http://127.0.0.1:80/", "http://localhost", "http://[::1]:9/"})
    EXPECT_TRUE(url::IsSecure(address)) << address;
  for (const char* address :
       {"http://example.com", "http://127.0.0.1.example.com", "http://127.0.0.1@example.com", "ftp://127.0.0.1", ""})
    EXPECT_FALSE(url::IsSecure(address)) << address;
}

}  // namespace
}  // namespace engine
