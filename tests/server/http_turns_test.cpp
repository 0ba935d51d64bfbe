// The HTTP server's turns, on real sockets: a share's requests beyond its bound wait, and are refused
// with code 429 once they have waited too long, while other shares are answered; replies that nobody
// reads hold at most their share of the reply memory, and the requests behind them wait.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "server/http_server.h"
#include "support/raw_connection.h"

namespace {

using namespace std::chrono_literals;
using testing_support::RawConnection;

// More than the kernel takes in for a peer that reads nothing.
constexpr std::size_t kBigReply = 10 << 20;
constexpr const char* kBusy = R"({"code":429,"data":null,"msg":"too many requests at once; try again later"})";

class HttpTurns : public testing::Test {
 protected:
  void Start(const server::ConnectionLimits& limits) {
    http.emplace(limits, 1 << 20, "{}", kBusy);
    http->ShareBy([](const httplib::Request& request) { return request.get_header_value("X-Share"); });
    http->Handle("GET", "/wait", [this](const httplib::Request&) {
      std::unique_lock lock(mutex);
      ++waiting;
      changed.notify_all();
      changed.wait(lock, [this] { return released; });
      return Text("waited");
    });
    http->Handle("GET", "/hello", [](const httplib::Request&) { return Text("hi"); });
    http->Handle("GET", "/big", [this](const httplib::Request&) {
      ++bigReplies;
      return Text(std::string(kBigReply, 'b'));
    });
    port = http->Bind(0);
    ASSERT_GT(port, 0);
    serving = std::jthread([this] { http->Run(); });
  }
  void TearDown() override {
    Release();
    if (http) http->Stop();
  }

  static server::HttpReply Text(std::string body) {
    return {.status = 200, .contentType = "text/plain", .body = std::move(body), .file = {}};
  }
  static std::string Request(const std::string& path, const std::string& share) {
    return "GET " + path + " HTTP/1.1\r\nX-Share: " + share + "\r\nConnection: close\r\n\r\n";
  }
  // The time only ends a test that has failed.
  static bool Eventually(const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + 20s; !condition();) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }
  int Waiting() {
    const std::lock_guard lock(mutex);
    return waiting;
  }
  void Release() {
    const std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }
  httplib::Result Get(const std::string& path, const std::string& share) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(20s);
    return client.Get(path.c_str(), {{"X-Share", share}});
  }

  std::optional<server::HttpServer> http;
  int port = 0;
  std::mutex mutex;
  std::condition_variable changed;
  int waiting = 0;
  bool released = false;
  std::atomic<int> bigReplies = 0;
  std::jthread serving;
};

TEST_F(HttpTurns, ARequestBeyondItsSharesBoundWaitsItsTurnAndIsRefusedWhenItWaitsTooLong) {
  server::ConnectionLimits limits;
  limits.shareRequests = 1;
  limits.turnTime = 300ms;
  Start(limits);
  RawConnection held(port), late(port);
  held.Send(Request("/wait", "ann"));
  ASSERT_TRUE(Eventually([this] { return Waiting() == 1; }));
  late.Send(Request("/hello", "ann"));

  const auto others = Get("/hello", "bob");
  ASSERT_TRUE(others);
  EXPECT_EQ(others->body, "hi") << "another share is answered while ann's turn is taken";
  bool closed = false;
  const std::string refused = late.ReadToEnd(20s, &closed);
  EXPECT_TRUE(refused.starts_with("HTTP/1.1 429 Too Many Requests\r\n")) << refused;
  EXPECT_TRUE(refused.ends_with(kBusy)) << refused;
  EXPECT_TRUE(closed);
  EXPECT_EQ(Waiting(), 1) << "the refused request was never handled";

  Release();
  EXPECT_NE(held.ReadToEnd(20s).find("waited"), std::string::npos);
  const auto after = Get("/hello", "ann");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->body, "hi") << "the turn was given back";
}

TEST_F(HttpTurns, RequestsThatWaitTheirTurnAreHandledInOrderOnceItComes) {
  server::ConnectionLimits limits;
  limits.shareRequests = 1;
  Start(limits);
  RawConnection held(port), first(port), second(port);
  held.Send(Request("/wait", "ann"));
  ASSERT_TRUE(Eventually([this] { return Waiting() == 1; }));
  first.Send(Request("/big", "ann"));
  second.Send(Request("/hello", "ann"));
  EXPECT_EQ(bigReplies, 0);
  Release();
  EXPECT_NE(first.ReadToEnd(20s).find("Content-Length: 10485760"), std::string::npos);
  EXPECT_NE(second.ReadToEnd(20s).find("\r\n\r\nhi"), std::string::npos);
}

TEST_F(HttpTurns, UnreadRepliesHoldOnlyTheirSharesPartOfTheReplyMemory) {
  server::ConnectionLimits limits;
  limits.replyMemory = 8 * kBigReply;  // a share's part is one big reply
  limits.shortReplyBytes = 1'000;
  Start(limits);
  std::vector<std::unique_ptr<RawConnection>> unread;
  for (int i = 0; i < 5; ++i) {
    unread.push_back(std::make_unique<RawConnection>(port, "127.0.0.1", 4096));
    unread.back()->Send(Request("/big", "eve"));
    // The first reply is being sent; the second is made, does not fit and waits, and the rest behind it.
    if (i < 2) {
      ASSERT_TRUE(Eventually([&] { return bigReplies == i + 1; })) << bigReplies;
    }
  }
  const auto others = Get("/big", "bob");
  ASSERT_TRUE(others);
  EXPECT_EQ(others->body.size(), kBigReply) << "another share has room";

  // The first reply's peer goes, and its room with it: the second is made again and sent, the third made
  // and held back.
  unread.front().reset();
  EXPECT_TRUE(Eventually([this] { return bigReplies == 5; })) << bigReplies << " with bob's";
  EXPECT_TRUE(unread[1]->ReadToEnd(1s).starts_with("HTTP/1.1 200 OK"));
}

}  // namespace
