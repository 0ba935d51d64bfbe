/*
 * Wraps one engine request that is created by Creat, filled by chained calls and started by Send.
 * Until Creat has run there is no request, and the calls that need one do nothing. Completion
 * becomes a ResultInfo for the callback.
 */
#include "foundation/http/own_single_http.h"

#include "engine/app_version.h"

namespace foundation {

void OwnSingleHttp::Creat(engine::HttpMethod type, std::string url, Callback callback) {
  callback_ = std::move(callback);
  // The request is owned by this object, so a strong pointer in its handler would make the two
  // keep each other alive. With the weak one, an object released early gets no result, and its
  // callback is not run.
  request_ = engine::WebRequest::Create(type, std::move(url), [weak = weak_from_this()](engine::WebRequest& done) {
    if (const auto self = weak.lock()) self->OnFinished(done);
  });
  // Must follow the creation of the request, since AddHeader ignores a header while there is none.
  AddHeader("client-version", engine::kAppVersion);
}

OwnSingleHttp& OwnSingleHttp::AddHeader(const std::string& key, std::string value) {
  return AddHeader({{key, std::move(value)}});
}

OwnSingleHttp& OwnSingleHttp::AddHeader(const engine::HttpHeaders& headers) {
  if (request_) request_->SetHeaders(headers);
  return *this;
}

OwnSingleHttp& OwnSingleHttp::AddParameter(std::string body) {
  if (request_) request_->SetBody(std::move(body));
  return *this;
}

OwnSingleHttp& OwnSingleHttp::AddParameter(std::string key, std::string value, bool isLastOne) {
  // Fields pile up until one is marked last: ("a", "1", false) and then ("b", "2", true) sets a
  // form of two fields. Without a last one, no form is set.
  encodedForm_.emplace_back(std::move(key), std::move(value));
  if (request_ && isLastOne) request_->SetForm(encodedForm_);
  return *this;
}

void OwnSingleHttp::Send() {
  if (!request_) return;
  // The settings are handed over here, so they may be chained in any order before Send; a change
  // after it does not reach the request already sent.
  request_->SetKeepAlive(isKeepAlive_);
  request_->SetDisableCache(disableCache_);
  request_->SetTimeout(timeout_);
  request_->SetConnectTimeout(connectTimeout_);
  request_->Send();
}

void OwnSingleHttp::ForceAbort() {
  if (request_) request_->Abort();
}

void OwnSingleHttp::OnFinished(const engine::WebRequest& request) const {
  ResultInfo info{Key, Tag, RequestState::Fail, std::nullopt};
  if (request.Succeeded()) info.State = RequestState::Success;
  if (request.State() == engine::WebRequestState::Aborted) info.State = RequestState::Aborted;
  // Copied whatever the state, so a reply with an error status arrives as Fail with its response.
  // State, not the presence of Response, tells success.
  if (request.Response()) info.Response = *request.Response();
  if (callback_) callback_(info);
}

}  // namespace foundation
