#pragma once
// The keyed request manager of the game service. A request whose key is still in flight is dropped
// without a callback; an empty key is never in flight.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/web/web_request.h"

namespace foundation {

class OwnHttpMgr {
 public:
  // Gets the response of a success status, and null after any failure.
  using Callback = std::function<void(const engine::WebResponse*)>;

  // The manager of the clock, the opponent names and the account deletion.
  static OwnHttpMgr& I() { return For(""); }
  // The manager of a service that needs settings of its own: For("team").SetTimeout(5).
  static OwnHttpMgr& For(const std::string& service);

  OwnHttpMgr() = default;
  OwnHttpMgr(const OwnHttpMgr&) = delete;
  OwnHttpMgr& operator=(const OwnHttpMgr&) = delete;

  // Apply to this manager's later requests.
  void SetIsKeepAlive(bool keepAlive) { isKeepAlive_ = keepAlive; }
  void SetDisableCache(bool disable) { disableCache_ = disable; }
  void SetTimeout(double seconds) { timeout_ = seconds; }
  void SetConnectTimeout(double seconds) { connectTimeout_ = seconds; }
  // A larger reply is refused (logged, and its callback gets null).
  void SetMaxReplyBytes(std::size_t bytes) { maxReplyBytes_ = bytes; }
  double Timeout() const { return timeout_; }
  double ConnectTimeout() const { return connectTimeout_; }

  void SendGet(const std::string& url, const engine::HttpHeaders& headers, Callback cback, const std::string& key);
  void SendPost(const std::string& url, const engine::HttpHeaders& headers, std::string body, Callback cback,
                const std::string& key);
  void SendPost(const std::string& url, const engine::HttpHeaders& headers, const engine::FormFields& parameters,
                Callback cback, const std::string& key);
  void SendDelete(const std::string& url, const engine::HttpHeaders& headers, std::string body, Callback cback,
                  const std::string& key);

  // From the sending of a request until its callback has returned.
  bool IsInFlight(const std::string& key) const { return keysInFlight_.contains(key); }

 private:
  // Null when the key is in flight.
  std::shared_ptr<engine::WebRequest> Prepare(engine::HttpMethod method, const std::string& url,
                                              const engine::HttpHeaders& headers, Callback cback,
                                              const std::string& key);
  void OnFinished(const engine::WebRequest& request, const Callback& cback, const std::string& key);

  bool isKeepAlive_ = false;
  bool disableCache_ = false;
  double timeout_ = 60;
  double connectTimeout_ = 20;
  std::size_t maxReplyBytes_ = engine::WebRequestOptions{}.maxTextBytes;
  std::set<std::string> keysInFlight_;
};

}  // namespace foundation
