/*
 * Numbers the requests and holds each in a map until its result or the end of its count-down,
 * whichever comes first, takes the entry out and runs the callback.
 */
#include "foundation/http/requests_mgr.h"

#include <vector>

namespace foundation {

std::shared_ptr<OwnSingleHttp> RequestsMgr::Creat(engine::HttpMethod type, std::string url,
                                                  OwnSingleHttp::Callback callback) {
  const int id = ++counterId_;
  auto http = std::make_shared<OwnSingleHttp>();
  // The handle is tested because the request may finish after this component is gone.
  http->Creat(type, std::move(url), [self = engine::Handle<RequestsMgr>(this), id](const ResultInfo& info) {
    if (self) self->Result(id, info);
  });
  http->Key = std::to_string(id);
  // This shared pointer keeps the request alive when the caller drops its own; the weak pointer in
  // OwnSingleHttp::Creat depends on it.
  https_[id] = {http, std::move(callback)};
  return http;
}

void RequestsMgr::Result(int id, const ResultInfo& info) {
  // Taking the entry out before the callback makes a second report for the same number find
  // nothing, and lets the callback create requests freely.
  const auto entry = https_.extract(id);
  if (entry && entry.mapped().ResultCallback) entry.mapped().ResultCallback(info);
}

void RequestsMgr::CheckCustomTimeout() {
  // Collected first, because Result removes entries and callbacks may add some while the map would
  // be iterated. The count-down loses 1 per check from Creat on, sent or not: a value of 10 ends
  // at the tenth check.
  std::vector<std::pair<int, std::shared_ptr<OwnSingleHttp>>> expired;
  for (const auto& [id, info] : https_)
    if (--info.Http->CustomTimeout <= 0) expired.emplace_back(id, info.Http);
  for (const auto& [id, http] : expired) {
    http->ForceAbort();
    Result(id, {http->Key, http->Tag, RequestState::Fail, std::nullopt});
  }
}

}  // namespace foundation
