/*
 * Builds a request whose completion handler logs the outcome and then calls the caller's callback,
 * a path that Post and Get share because both go through Request.
 */
#include "data/sync/http_manager.h"

#include "engine/log.h"
#include "engine/web/url.h"
#include "foundation/logging/redaction.h"
#include "foundation/text/format.h"

namespace data {
namespace {

using engine::Log;
using engine::WebRequest;

void LogOutcome(const WebRequest& request) {
  using enum engine::WebRequestState;
  if (request.Succeeded()) return Log::Info("====HTTPMgr.Request finished Successfully");
  switch (request.State()) {
    case Finished: {
      // Success has already returned above, so a request in this state carries a response with an
      // error status, and the dereference relies on that response being present. Its text is
      // redacted before it reaches the log.
      const engine::WebResponse& response = *request.Response();
      return Log::Warning(foundation::Format(
          "Request finished Successfully, but the server sent an error. Status Code: {0}-{1} Message: {2}",
          response.statusCode, response.message, foundation::Redact(response.text)));
    }
    case Error:
      return Log::Error("Request Finished with Error! " +
                        (request.ErrorText().empty() ? "No Exception" : request.ErrorText()));
    case Aborted:
      return Log::Warning("Request Aborted!");
    case ConnectionTimedOut:
      return Log::Error("Connection Timed Out!");
    case TimedOut:
      return Log::Error("Processing the request Timed Out!");
    default:
      return;
  }
}

}  // namespace

std::shared_ptr<WebRequest> HttpManager::Request(const std::string& url, engine::HttpMethod method, bool keepAlive,
                                                 bool noCache, Callback callback) {
  Log::Info("====HTTPMgr.Request sUrl:" + engine::url::PathAndQuery(url));
  // The callback is moved into the handler, which tests it before the call, so an empty callback
  // is allowed and the outcome is then merely logged.
  auto request = WebRequest::Create(method, url, [callback = std::move(callback)](WebRequest& done) {
    LogOutcome(done);
    if (callback) callback(done, done.SuccessResponse());
  });
  request->SetKeepAlive(keepAlive);
  request->SetDisableCache(noCache);
  return request;
}

}  // namespace data
