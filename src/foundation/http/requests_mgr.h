#pragma once
// Keeps the built requests and reports each exactly once: its result, or Fail when its count-down ends.
//
//   RequestsMgr::I().Creat(HttpMethod::Post, url, onResult)->AddParameter(body).AddCustomTimeout(10).Send();
#include <map>

#include "foundation/http/own_single_http.h"
#include "foundation/http/requests_mgr_base.h"

namespace foundation {

class RequestsMgr final : public RequestsMgrBase<RequestsMgr> {
 public:
  // An unsent request whose key is its number, counted from 1.
  std::shared_ptr<OwnSingleHttp> Creat(engine::HttpMethod type, std::string url, OwnSingleHttp::Callback callback);

 private:
  struct HttpInfo {
    std::shared_ptr<OwnSingleHttp> Http;
    OwnSingleHttp::Callback ResultCallback;
  };

  void CheckCustomTimeout() override;
  void Result(int id, const ResultInfo& info);

  std::map<int, HttpInfo> https_;  // by number, which AddKey cannot change
  int counterId_ = 0;
};

}  // namespace foundation
