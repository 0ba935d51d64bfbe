/*
 * Answers HTTP requests on a background thread from a queue of scripted replies, and passes the
 * rest to an upstream server if there is one. One mutex guards the hold flag, the replies and the
 * request log, which the test's thread and the server's handlers share. A request is logged first,
 * then waits out a hold, and is matched to a reply last.
 */
#include "support/scripted_server.h"

#include <algorithm>

#include <httplib.h>

namespace testing_support {
namespace {

constexpr int kBadGateway = 502;

void Forward(const std::string& upstream, const httplib::Request& request, httplib::Response& response) {
  httplib::Request copy;
  copy.method = request.method;
  // The target still has the query string, which httplib strips from the path.
  copy.path = request.target;
  copy.headers = request.headers;
  copy.body = request.body;
  httplib::Client client(upstream);
  client.set_read_timeout(std::chrono::seconds(30));
  const httplib::Result reply = client.send(copy);
  // An upstream that cannot be reached, or is silent past the read timeout, shows up as a 502.
  response.status = reply ? reply->status : kBadGateway;
  if (reply) response.set_content(reply->body, "application/json");
}

}  // namespace

ScriptedServer::ScriptedServer(std::string upstream)
    : upstream_(std::move(upstream)), http_(std::make_unique<httplib::Server>()) {
  const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    Handle(request, response);
  };
  http_->Get(".*", handle).Post(".*", handle).Delete(".*", handle);
  port_ = http_->bind_to_any_port("127.0.0.1");
  if (port_ < 0) throw std::runtime_error("no free port");
  thread_ = std::jthread([this] { http_->listen_after_bind(); });
  while (!http_->is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
  // A handler waiting on a hold would never return, and the server thread could not be joined.
  Release();
  http_->stop();
}

void ScriptedServer::Hold() {
  const std::lock_guard lock(mutex_);
  held_ = true;
}

void ScriptedServer::Release() {
  {
    const std::lock_guard lock(mutex_);
    held_ = false;
  }
  released_.notify_all();
}

void ScriptedServer::ReplyOnce(std::string body, int status, std::string path, std::string method) {
  const std::lock_guard lock(mutex_);
  replies_.push_back({status, std::move(body), std::move(path), std::move(method)});
}

std::vector<ScriptedServer::Request> ScriptedServer::Requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void ScriptedServer::Handle(const httplib::Request& request, httplib::Response& response) {
  std::unique_lock lock(mutex_);
  // Logged before the wait, so a test can see a request that is still held. Of repeated headers
  // the map keeps one value.
  requests_.push_back({request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
  released_.wait(lock, [this] { return !held_; });
  // Searched after the wait, so a reply queued during the hold still counts. The oldest match
  // wins, and an empty path matches any target.
  const auto reply = std::find_if(replies_.begin(), replies_.end(),
                                  [&](const Reply& r) {
                                    return request.target.starts_with(r.path) &&
                                           (r.method.empty() || r.method == request.method);
                                  });
  if (reply != replies_.end()) {
    response.status = reply->status;
    response.set_content(reply->body, "application/json");
    replies_.erase(reply);
    return;
  }
  // Forwarding can take many seconds; with the lock held, other requests and the test's own calls
  // would block.
  lock.unlock();
  if (!upstream_.empty()) Forward(upstream_, request, response);
}

}  // namespace testing_support
