#pragma once
// A request built step by step; made by RequestsMgr::Creat.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/web_request.h"

namespace foundation {

enum class RequestState { Success, Aborted, Fail };

struct ResultInfo {
  std::string Key;
  std::any Tag;
  RequestState State = RequestState::Fail;
  std::optional<engine::WebResponse> Response;
};

class OwnSingleHttp : public std::enable_shared_from_this<OwnSingleHttp> {
 public:
  using Callback = std::function<void(const ResultInfo&)>;

  // Seconds left on the manager's own count-down.
  float CustomTimeout = 100;
  std::string Key;
  std::any Tag;

  // The object must be held by a shared pointer.
  void Creat(engine::HttpMethod type, std::string url, Callback callback);

  OwnSingleHttp& AddHeader(const std::string& key, std::string value);
  OwnSingleHttp& AddHeader(const engine::HttpHeaders& headers);
  // The raw body.
  OwnSingleHttp& AddParameter(std::string body);
  // A form field; the form becomes the body with its last field.
  OwnSingleHttp& AddParameter(std::string key, std::string value, bool isLastOne);
  OwnSingleHttp& AddKey(std::string value) { return Set(Key, std::move(value)); }
  OwnSingleHttp& AddTag(std::any value) { return Set(Tag, std::move(value)); }
  OwnSingleHttp& AddCustomTimeout(float value) { return Set(CustomTimeout, value); }
  OwnSingleHttp& Timeout(double value) { return Set(timeout_, value); }
  OwnSingleHttp& ConnectTimeout(double value) { return Set(connectTimeout_, value); }
  OwnSingleHttp& KeepAlive(bool value) { return Set(isKeepAlive_, value); }
  OwnSingleHttp& DisableCache(bool value) { return Set(disableCache_, value); }

  void Send();
  void ForceAbort();

 private:
  template <class T>
  OwnSingleHttp& Set(T& field, T value) {
    field = std::move(value);
    return *this;
  }
  void OnFinished(const engine::WebRequest& request) const;

  bool isKeepAlive_ = false;
  bool disableCache_ = true;
  double timeout_ = 60;
  double connectTimeout_ = 20;
  std::shared_ptr<engine::WebRequest> request_;
  engine::FormFields encodedForm_;
  Callback callback_;
};

}  // namespace foundation
