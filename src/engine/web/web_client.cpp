#include "engine/web/web_client.h"

#include <exception>

#include "engine/log.h"
#include "engine/web/transfer.h"
#include "engine/web/transfer_thread.h"
#include "engine/web/web_request.h"

namespace engine {

WebClient::WebClient() = default;
WebClient::~WebClient() = default;

void WebClient::Start(std::shared_ptr<WebRequest> request) {
  if (!thread_) thread_ = std::make_unique<TransferThread>();
  thread_->Add(request->transfer_);
  requests_.push_back(std::move(request));
}

void WebClient::BeforeFrame() {
  // Collected first: callbacks send and abort requests.
  std::vector<std::shared_ptr<WebRequest>> ended;
  std::erase_if(requests_, [&](const std::shared_ptr<WebRequest>& request) {
    if (request->transfer_->Ended()) {
      ended.push_back(request);
      return true;
    }
    if (request->transfer_->Cancelled()) thread_->Wake();
    return false;
  });
  for (const auto& request : ended) {
    try {
      request->Complete();
    } catch (const std::exception& error) {
      Log::Write(LogType::Exception, std::string("web request callback failed: ") + error.what());
    }
  }
}

}  // namespace engine
