#pragma once
// Makes quick GET requests.
#include <functional>
#include <memory>
#include <string>

#include "engine/web/web_request.h"

namespace foundation {

class HTTPMgr {
 public:
  // The response is null unless the request finished with a success status.
  using Callback = std::function<void(engine::WebRequest&, const engine::WebResponse*)>;

  // An unsent GET with time-outs of 5 s.
  static std::shared_ptr<engine::WebRequest> Request(std::string sUrl, Callback callback);
};

}  // namespace foundation
