#pragma once
// Turns the game service's responses into envelopes. T is read through its from_json.
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/web/web_request.h"
#include "foundation/http/reply_envelope.h"
#include "foundation/singletons/singleton.h"

namespace foundation {

class HttpManagerBase : public Singleton<HttpManagerBase> {
 public:
  // Shared by the callers: clear it, fill it and hand it to OwnHttpMgr in one step.
  engine::HttpHeaders headers;

  // A missing or unreadable response gives code -1 and no data.
  ServerDataRootBase SendInfo(std::string_view /*key*/, const engine::WebResponse* resp) const {
    return Read(resp, {});
  }
  template <class T>
  ServerDataRoot<T> SendInfo(std::string_view /*key*/, const engine::WebResponse* resp) const {
    return ReadWithData<ServerDataRoot<T>, T>(resp);
  }
  template <class T>
  ServerDataListRoot<T> SendListInfo(std::string_view /*key*/, const engine::WebResponse* resp) const {
    return ReadWithData<ServerDataListRoot<T>, std::vector<T>>(resp);
  }

 private:
  static ServerDataRootBase Read(const engine::WebResponse* resp, const EnvelopeDataReader& readData);

  template <class Envelope, class Data>
  static Envelope ReadWithData(const engine::WebResponse* resp) {
    Envelope envelope;
    static_cast<ServerDataRootBase&>(envelope) =
        Read(resp, [&](const nlohmann::json& data) { envelope.data = data.get<Data>(); });
    return envelope;
  }
};

class CommonHttpManager : public Singleton<CommonHttpManager> {};

}  // namespace foundation
