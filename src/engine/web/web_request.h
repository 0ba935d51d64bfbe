#pragma once
// One HTTP request. The transfer runs in the background; its state changes, and its callback
// runs, only on the main thread during a frame. A routine can wait on it.
//
//   auto request = WebRequest::Create(HttpMethod::Get, url, [](WebRequest& done) { ... });
//   request->SetTimeout(3);
//   request->Send();
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Transfer;

enum class HttpMethod { Get, Post, Delete };
const char* ToString(HttpMethod method);

enum class WebRequestState { Initial, Processing, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

using HttpHeaders = std::map<std::string, std::string>;
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct WebResponse {
  static constexpr int kNotModified = 304;

  int statusCode = 0;
  std::string message;  // the status line's reason phrase
  std::string text;     // the body; empty for a file download

  bool IsSuccess() const { return (statusCode >= 200 && statusCode < 300) || statusCode == kNotModified; }
};

struct WebRequestOptions {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  HttpHeaders headers;
  std::string body;
  std::filesystem::path downloadFile;
  double connectTimeout = 20;
  double timeout = 60;
  bool keepAlive = false;
  bool disableCache = false;
  // A reply held in memory that grows past this ends the request in Error.
  std::size_t maxTextBytes = 64 << 20;
};

class WebRequest final : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
 public:
  // Called exactly once for a sent request, whatever its outcome, unless the engine ends first.
  using Callback = std::function<void(WebRequest&)>;

  static std::shared_ptr<WebRequest> Create(HttpMethod method, std::string url, Callback callback = {});
  WebRequest(HttpMethod method, std::string url, Callback callback);

  // Set-up, before Send.
  void SetHeader(const std::string& name, std::string value) { options_.headers[name] = std::move(value); }
  void SetHeaders(const HttpHeaders& headers);
  // A raw body; it is sent as JSON unless a "Content-Type" header says otherwise.
  void SetBody(std::string body) { options_.body = std::move(body); }
  // A URL-encoded form body, fields in the given order.
  void SetForm(const FormFields& fields);
  // Streams the body to a temporary file that replaces `file` only when the request succeeds.
  void SetDownloadFile(std::filesystem::path file) { options_.downloadFile = std::move(file); }
  // Time-outs are wall-clock seconds; 0 means none.
  void SetConnectTimeout(double seconds) { options_.connectTimeout = seconds; }
  void SetTimeout(double seconds) { options_.timeout = seconds; }
  void SetKeepAlive(bool keepAlive) { options_.keepAlive = keepAlive; }
  void SetDisableCache(bool disable) { options_.disableCache = disable; }
  void SetMaxTextBytes(std::size_t bytes) { options_.maxTextBytes = bytes; }
  const WebRequestOptions& Options() const { return options_; }

  // Starts the transfer; the engine keeps the request alive until its callback has run.
  void Send();
  // The request ends as Aborted in a later frame, even when its reply has already arrived.
  void Abort();

  WebRequestState State() const { return state_; }
  bool IsDone() const override { return state_ != WebRequestState::Initial && state_ != WebRequestState::Processing; }
  float Progress() const override;
  // Finished with a success status.
  bool Succeeded() const { return response_ && response_->IsSuccess(); }
  // The reply of a Finished request, whatever its status; null otherwise.
  const WebResponse* Response() const { return response_ ? &*response_ : nullptr; }
  // The reply of a request that succeeded; null otherwise.
  const WebResponse* SuccessResponse() const { return Succeeded() ? Response() : nullptr; }
  // Why the request ended in Error; never holds the address.
  const std::string& ErrorText() const { return error_; }
  // Ended in Error because the reply grew past the options' maxTextBytes.
  bool ReplyTooLarge() const { return tooLarge_; }

 private:
  friend class WebClient;
  void Complete();

  WebRequestOptions options_;
  Callback callback_;
  WebRequestState state_ = WebRequestState::Initial;
  std::optional<WebResponse> response_;
  std::string error_;
  bool tooLarge_ = false;
  std::shared_ptr<Transfer> transfer_;
};

}  // namespace engine
