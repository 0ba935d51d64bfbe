/*
 * Keeps sent requests alive and links them to the transfer thread. Start gives a request its
 * Transfer and queues it; BeforeFrame later completes those that have ended.
 */
#include "engine/web/web_client.h"

#include <algorithm>

#include "engine/guarded.h"
#include "engine/web/transfer.h"
#include "engine/web/transfer_thread.h"
#include "engine/web/web_request.h"

namespace engine {

WebClient::WebClient() = default;
// Defined here, where TransferThread is complete. thread_ is destroyed before requests_, so the
// thread has stopped when the requests go.
WebClient::~WebClient() = default;

void WebClient::Start(std::shared_ptr<WebRequest> request) {
  if (!thread_) thread_ = std::make_unique<TransferThread>();
  request->transfer_ = std::make_shared<Transfer>(request->options_, FreePartialPath(request->options_.downloadFile));
  thread_->Add(request->transfer_);
  requests_.push_back(std::move(request));
}

// An aborted download of the same file keeps its partial file until it has been completed.
std::filesystem::path WebClient::FreePartialPath(const std::filesystem::path& downloadFile) const {
  if (downloadFile.empty()) return {};
  std::filesystem::path partial = downloadFile;
  const auto taken = [&](const auto& request) { return request->transfer_->PartialPath() == partial; };
  do {
    // For "a.zip" this tries "a.zip.part", then "a.zip.part.part" while a pending request holds
    // the first.
    partial += ".part";
  } while (std::ranges::any_of(requests_, taken));
  return partial;
}

void WebClient::BeforeFrame() {
  // A copy: callbacks send and abort requests.
  for (const auto& request : std::vector(requests_)) {
    if (request->transfer_->Ended()) {
      // Removed before the callback runs, so PendingCount no longer includes it; the copy keeps it
      // alive.
      std::erase(requests_, request);
      Guarded("web request callback", [&] { request->Complete(); });
    } else if (request->transfer_->Cancelled()) {
      // Cancel only sets a flag, so the thread is woken to notice it.
      thread_->Wake();
    }
  }
}

}  // namespace engine
