#pragma once
// Makes the data service's requests, unsent, and logs how each ends.
#include <functional>
#include <memory>
#include <string>

#include "engine/web/web_request.h"

namespace data {

class HttpManager {
 public:
  // The response is null unless the request finished with a success status.
  using Callback = std::function<void(engine::WebRequest&, const engine::WebResponse*)>;

  static std::shared_ptr<engine::WebRequest> Request(const std::string& url, engine::HttpMethod method, bool keepAlive,
                                                     bool noCache, Callback callback);
  static std::shared_ptr<engine::WebRequest> Post(const std::string& url, Callback callback) {
    return Request(url, engine::HttpMethod::Post, false, true, std::move(callback));
  }
  static std::shared_ptr<engine::WebRequest> Get(const std::string& url, Callback callback) {
    return Request(url, engine::HttpMethod::Get, false, true, std::move(callback));
  }
};

}  // namespace data
