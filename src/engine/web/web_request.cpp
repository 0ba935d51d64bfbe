/*
 * Holds a request's set-up and outcome on the main thread. Send passes the request to WebClient,
 * which gives it a Transfer; Complete later takes the result and runs the callback.
 */
#include "engine/web/web_request.h"

#include "engine/services.h"
#include "engine/web/transfer.h"
#include "engine/web/url.h"
#include "engine/web/web_client.h"

namespace engine {

const char* ToString(HttpMethod method) {
  switch (method) {
    case HttpMethod::Post:
      return "POST";
    case HttpMethod::Delete:
      return "DELETE";
    case HttpMethod::Get:
      break;
  }
  return "GET";
}

std::shared_ptr<WebRequest> WebRequest::Create(HttpMethod method, std::string url, Callback callback) {
  return std::make_shared<WebRequest>(method, std::move(url), std::move(callback));
}

WebRequest::WebRequest(HttpMethod method, std::string url, Callback callback) : callback_(std::move(callback)) {
  options_.method = method;
  options_.url = std::move(url);
}

void WebRequest::SetHeaders(const HttpHeaders& headers) {
  for (const auto& [name, value] : headers) SetHeader(name, value);
}

void WebRequest::SetForm(const FormFields& fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    if (!form.empty()) form += '&';
    // The fields ("a", "1 2") and ("b", "") give "a=1%202&b=".
    form += url::Escape(name) + '=' + url::Escape(value);
  }
  SetBody(std::move(form));
  SetHeader("Content-Type", "application/x-www-form-urlencoded");
}

void WebRequest::Send() {
  // A request runs once; a second Send does nothing.
  if (state_ != WebRequestState::Initial) return;
  state_ = WebRequestState::Processing;
  // shared_from_this throws unless a shared_ptr already owns the request, as Create ensures.
  Service<WebClient>().Start(shared_from_this());
}

void WebRequest::Abort() {
  // There is no transfer before Send or after completion, so aborting then has no effect.
  if (transfer_) transfer_->Cancel();
}

float WebRequest::Progress() const {
  if (transfer_) return transfer_->Progress();
  return IsDone() ? 1.f : 0.f;
}

void WebRequest::Complete() {
  // Dropping the transfer first makes Progress report 1 from here on, whatever the outcome.
  TransferResult result = std::exchange(transfer_, nullptr)->TakeResult();
  state_ = result.state;
  error_ = std::move(result.error);
  tooLarge_ = result.tooLarge;
  if (state_ == WebRequestState::Finished) response_ = std::move(result.response);
  // Clearing callback_ breaks the cycle of a callback that captured its own request; the outcome
  // is stored by now, so the callback can read it.
  if (const Callback callback = std::exchange(callback_, nullptr)) callback(*this);
}

}  // namespace engine
