/*
 * Sends keyed requests for the manager of one service. Each Send method goes through Prepare,
 * which claims the key, creates the request and copies the manager's settings into it; the body is
 * added afterwards and the request sent. Completion comes back to OnFinished, which logs a
 * failure, runs the callback and then frees the key. A key is thus held from Prepare to the end of
 * the callback, and a second request with it is dropped in between.
 */
#include "foundation/http/own_http_mgr.h"

#include <map>

#include "engine/log.h"
#include "engine/services.h"
#include "engine/web/url.h"
#include "foundation/logging/redaction.h"
#include "foundation/text/format.h"

namespace foundation {
namespace {

using engine::HttpHeaders;
using engine::HttpMethod;
using engine::WebRequest;

// A std::map keeps its elements in place when others are added. OwnHttpMgr relies on this:
// references from For are kept by callers, and requests under way hold a plain pointer to their
// manager.
struct Managers {
  std::map<std::string, OwnHttpMgr> byService;
};

void Debug(const std::string& message) { engine::Log::Info("HTTP Request: " + message); }

std::string DescribeFailure(const WebRequest& request) {
  using enum engine::WebRequestState;
  switch (request.State()) {
    case Finished: {
      // A finished request counts as a failure here because of its status, so there is a response
      // to describe; its text is redacted before it reaches the log.
      const engine::WebResponse& response = *request.Response();
      return Format("Server sent Error:{0}-{1}-{2}", response.statusCode, response.message, Redact(response.text));
    }
    case Error:
      return "Error:" + (request.ErrorText().empty() ? "No Exception" : request.ErrorText());
    case Aborted:
      return "Request Aborted!";
    case ConnectionTimedOut:
      return "Connection Timed Out!";
    case TimedOut:
      return "Processing the request Timed Out!";
    default:
      return "Unknown error!";
  }
}

}  // namespace

// The first use of a name creates its manager with the default settings; later calls with that
// name return the same one, with its settings and keys.
OwnHttpMgr& OwnHttpMgr::For(const std::string& service) { return engine::Service<Managers>().byService[service]; }

void OwnHttpMgr::SendGet(const std::string& url, const HttpHeaders& headers, Callback cback, const std::string& key) {
  if (const auto request = Prepare(HttpMethod::Get, url, headers, std::move(cback), key)) request->Send();
}

void OwnHttpMgr::SendPost(const std::string& url, const HttpHeaders& headers, std::string body, Callback cback,
                          const std::string& key) {
  const auto request = Prepare(HttpMethod::Post, url, headers, std::move(cback), key);
  if (!request) return;
  request->SetBody(std::move(body));
  request->Send();
}

void OwnHttpMgr::SendPost(const std::string& url, const HttpHeaders& headers, const engine::FormFields& parameters,
                          Callback cback, const std::string& key) {
  const auto request = Prepare(HttpMethod::Post, url, headers, std::move(cback), key);
  if (!request) return;
  // Without parameters the POST goes out with no form set.
  if (!parameters.empty()) request->SetForm(parameters);
  request->Send();
}

void OwnHttpMgr::SendDelete(const std::string& url, const HttpHeaders& headers, std::string body, Callback cback,
                            const std::string& key) {
  const auto request = Prepare(HttpMethod::Delete, url, headers, std::move(cback), key);
  if (!request) return;
  engine::Log::Error(Format("DELETE {0} {1}", engine::url::PathAndQuery(url), RedactedBody(body)));
  request->SetBody(std::move(body));
  request->Send();
}

std::shared_ptr<WebRequest> OwnHttpMgr::Prepare(HttpMethod method, const std::string& url, const HttpHeaders& headers,
                                                Callback cback, const std::string& key) {
  // insert reports false in `second` when the key is already held, and the null tells the Send
  // method to stop. An empty key skips the insertion, so any number of requests without a key can
  // run side by side.
  if (!key.empty() && !keysInFlight_.insert(key).second) return nullptr;
  Debug(engine::url::PathAndQuery(url));
  // The callback and the key are held by value because the request finishes after the caller's
  // references are gone; `this` is a plain pointer, so the manager must outlive its requests.
  auto request = WebRequest::Create(
      method, url, [this, cback = std::move(cback), key](const WebRequest& done) { OnFinished(done, cback, key); });
  request->SetHeaders(headers);
  request->SetKeepAlive(isKeepAlive_);
  request->SetDisableCache(disableCache_);
  request->SetTimeout(timeout_);
  request->SetConnectTimeout(connectTimeout_);
  request->SetMaxTextBytes(maxReplyBytes_);
  return request;
}

void OwnHttpMgr::OnFinished(const WebRequest& request, const Callback& cback, const std::string& key) {
  // An oversized reply is logged as an error with its path, and the else keeps it from being
  // logged again as an ordinary failure.
  if (request.ReplyTooLarge())
    engine::Log::Error(Format("The reply to {0} is refused: {1}", engine::url::PathAndQuery(request.Options().url),
                              request.ErrorText()));
  else if (!request.Succeeded())
    Debug(DescribeFailure(request));
  try {
    // The key is still held here: a callback that sends again with the same key has that request
    // dropped, while one with another key goes out.
    if (cback) cback(request.SuccessResponse());
  } catch (...) {
    // The key is freed before the exception travels on; otherwise later requests with it would be
    // dropped for good.
    keysInFlight_.erase(key);
    throw;
  }
  keysInFlight_.erase(key);
}

}  // namespace foundation
