#pragma once
// An HTTP server on 127.0.0.1 that records its requests and answers as the test says. In front of a
// GameService it shows what the game sends and injects the replies a healthy service never gives.
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testing_support {

class ScriptedServer {
 public:
  struct Request {
    std::string method;
    std::string target;  // path and query
    std::map<std::string, std::string> headers;
    std::string body;
  };

  // Unscripted requests are passed on to `upstream`; without one they get an empty 200.
  explicit ScriptedServer(std::string upstream = "");
  ~ScriptedServer();

  std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Queues the answer to one request; with a path (and a method), to the next request whose target starts with it.
  void ReplyOnce(std::string body, int status = 200, std::string path = "", std::string method = "");
  std::vector<Request> Requests() const;
  // While held, requests are recorded and wait for their answer: a request the game sends stays in flight, for
  // as long as the test needs and however fast the answer would have come.
  void Hold();
  void Release();

 private:
  void Handle(const httplib::Request& request, httplib::Response& response);

  const std::string upstream_;
  std::unique_ptr<httplib::Server> http_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool held_ = false;
  struct Reply {
    int status;
    std::string body, path, method;
  };
  std::deque<Reply> replies_;
  std::vector<Request> requests_;
  std::jthread thread_;
};

}  // namespace testing_support
