#pragma once
// Base of the game service's clients: the base address, one header map, and the readers that turn a response
// into an envelope and emit it on the message bus under the request's key.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/web/web_request.h"
#include "foundation/http/server_data_root.h"
#include "online/team/record_reader.h"

namespace online {

using foundation::ServerDataListRoot;
using foundation::ServerDataRoot;
using foundation::ServerDataRootBase;

class HttpMgrBase : public engine::Component {
 public:
  // The game service's address, without a trailing "/".
  std::string serverUrl;
  // Cleared and refilled for every request.
  engine::HttpHeaders headers;

  void OnCreated() override;

  // The readers run when the reply arrives, even when the component has gone; `successCode` is the code
  // that is not logged as an error. No response, or one that is not an envelope, gives code -1.
  static ServerDataRootBase SendInfo(const std::string& key, const engine::WebResponse* resp, int successCode = 1);
  template <class T>
  static ServerDataRoot<T> SendInfo(const std::string& key, const engine::WebResponse* resp, int successCode = 1) {
    ServerDataRoot<T> envelope;
    static_cast<ServerDataRootBase&>(envelope) = Read(resp, successCode, [&](const OrderedJson& data, auto& faults) {
      if (!data.is_object()) {
        faults.insert("data");
        return;
      }
      envelope.data.emplace();
      ReadRecord(RecordReader(data, "data", faults), *envelope.data);
    });
    Emit(key, envelope);
    return envelope;
  }
  template <class T>
  static ServerDataListRoot<T> SendListInfo(const std::string& key, const engine::WebResponse* resp,
                                            int successCode = 1) {
    ServerDataListRoot<T> envelope;
    static_cast<ServerDataRootBase&>(envelope) = Read(resp, successCode, [&](const OrderedJson& data, auto& faults) {
      if (!data.is_array()) {
        faults.insert("data");
        return;
      }
      for (std::size_t i = 0; i < data.size(); ++i) {
        const std::string path = "data[" + std::to_string(i) + "]";
        if (!data[i].is_object()) {
          faults.insert(path);
          continue;
        }
        ReadRecord(RecordReader(data[i], path, faults), envelope.data.emplace_back());
      }
    });
    Emit(key, envelope);
    return envelope;
  }

 protected:
  // Empties the header map and puts in the version and the player's bearer token.
  void FillHeaders(bool withContentType);
  // A request body or query value: compact, bytes that are not UTF-8 replaced.
  static std::string Compact(const OrderedJson& value);

 private:
  using DataReader = std::function<void(const OrderedJson& data, RecordReader::Faults& faults)>;

  static ServerDataRootBase Read(const engine::WebResponse* resp, int successCode, const DataReader& readData);
  template <class Envelope>
  static void Emit(const std::string& key, const Envelope& envelope);
};

}  // namespace online

#include "foundation/events/dispatcher_mgr.h"

namespace online {

template <class Envelope>
void HttpMgrBase::Emit(const std::string& key, const Envelope& envelope) {
  foundation::DispatcherMgr::Emit(key, envelope);
}

}  // namespace online
